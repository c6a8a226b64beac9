#include "platform/real_services.h"
#include "support/doubles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>

using testing_support::FormTest;

class Platform : public FormTest
{
  protected:
    ~Platform() override { platform::setProgramFolder(QString()); }
};

TEST_F(Platform, HelpViewerShowsAPageOrSaysItIsMissing)
{
    QTemporaryDir dir;
    platform::setProgramFolder(dir.path());
    platform::HelpViewer viewer;
    viewer.show(nullptr, QStringLiteral("index.html#StartUp"));
    ASSERT_EQ(messages.boxes.size(), 1);
    EXPECT_TRUE(
        messages.boxes[0].text.startsWith(QStringLiteral("The help page cannot be found:")));

    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("help")));
    QFile page(dir.filePath(QStringLiteral("help/index.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1 id=\"StartUp\">Main menu</h1></body></html>");
    page.close();
    viewer.show(nullptr, QStringLiteral("index.html#StartUp"));
    EXPECT_EQ(messages.boxes.size(), 1);
    QTextBrowser *text = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HelpViewer") && w->isVisible())
            text = w->findChild<QTextBrowser *>(QStringLiteral("HelpText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Main menu")));
    text->window()->close();
}

TEST_F(Platform, DataFilesLiveBesideTheProgramOrInTheUsersFolder)
{
    QTemporaryDir dir;
    platform::setProgramFolder(dir.path());
    EXPECT_EQ(platform::dataFilePath(QStringLiteral("graph.dat")),
              dir.filePath(QStringLiteral("graph.dat")));
    platform::setProgramFolder(dir.filePath(QStringLiteral("not-a-folder")));
    const QString fallback = platform::dataFilePath(QStringLiteral("graph.dat"));
    EXPECT_EQ(
        QFileInfo(fallback).absolutePath(),
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absolutePath());
}
