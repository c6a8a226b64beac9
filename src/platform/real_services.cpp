// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/real_services.h"

#include "core/shell/file_io.h"
#include "platform/media_module.h"
#include "platform/printed_page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <system_error>

namespace platform
{

namespace
{
QString &startFolder()
{
    static QString folder;
    return folder;
}
} // namespace

void leaveStartingFolder()
{
    if (startFolder().isEmpty())
        startFolder() = QDir::currentPath();
    QDir::setCurrent(QDir::rootPath());
}

QString startingFolder()
{
    return startFolder().isEmpty() ? QDir::currentPath() : startFolder();
}

bool isProgramDesktopEntry(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return false;
    QString group;
    bool application = false, ours = false;
    for (QString line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // The entry's own group comes first; later groups are its actions.
            if (group.isEmpty() && line != QLatin1String("[Desktop Entry]"))
                return false;
            group = line;
            continue;
        }
        if (group != QLatin1String("[Desktop Entry]"))
            continue;
        if (line == QLatin1String("Type=Application"))
            application = true;
        if (line.startsWith(QLatin1String("Exec="))) {
            QString command = line.mid(5).section(QLatin1Char(' '), 0, 0);
            command.remove(QLatin1Char('"'));
            ours = QFileInfo(command).fileName() == QLatin1String("chipforge");
        }
    }
    return application && ours;
}

std::shared_future<void> readFontConfigurationAhead()
{
    try {
        return std::async(std::launch::async, [] { FcInit(); }).share();
    } catch (const std::system_error &) {
        return {}; // no thread to be had: Qt reads it when it first needs it
    }
}

bool SystemPrinter::print(const QImage &image, const QString &jobName)
{
    // The printer back-end is loaded with the media module, when first used.
    if (image.isNull())
        return false;
    if (!printer_)
        printer_.reset(loadedPrinter(nullptr));
    return printer_ && printer_->print(image, jobName);
}

bool ImageKeeper::print(const QImage &image, const QString &jobName)
{
    image_ = image;
    jobName_ = jobName;
    return !image.isNull();
}

QByteArray pdfOfImage(const QImage &image, const QString &title)
{
    if (image.isNull())
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Chipforge"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        if (!drawOnPage(writer, writer.resolution(), image))
            return {};
    }
    return buffer.data();
}

void QtMessageBoxes::inform(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

QString XdgFolders::desktop()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString XdgFolders::applications()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

QStringList XdgFolders::applicationsFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

QString XdgFolders::templates()
{
    return QStandardPaths::writableLocation(QStandardPaths::TemplatesLocation);
}

bool XdgFolders::copyFile(const QString &from, const QString &to)
{
    // A link or a folder standing at the target is left alone: writing
    // through a link would change whatever file it points to.
    const QFileInfo target(to);
    if (target.isSymLink() || target.isDir())
        return false;
    // Only the program's own entry is copied: whatever else stands at the
    // entry's place (an empty file, another program's entry, a link to a
    // file of the system) is not put on the desktop as a program to start.
    const shell::FileRead source = shell::readFile(from, 64 * 1024);
    if (!source.ok() || !isProgramDesktopEntry(source.bytes))
        return false;
    if (shell::writeFile(to, source.bytes, shell::Links::Refuse) != shell::WriteStatus::Ok)
        return false;
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                  QFile::ExeOther);
    return true;
}

namespace
{
// Help pages and their pictures are read through the program's file reader,
// so that a FIFO or device in the help folder cannot hang or upset the viewer;
// nothing is fetched from the network.
class HelpBrowser : public QTextBrowser
{
  public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        QUrl url = name;
        if (url.isRelative()) {
            // Pictures and links are named relative to the page, or while a
            // page is first laid out, to the help folder.
            QUrl base = source();
            if (base.isEmpty() && !searchPaths().isEmpty())
                base = QUrl::fromLocalFile(searchPaths().constFirst() + QLatin1Char('/'));
            url = base.resolved(url);
        }
        if (!url.isLocalFile())
            return {};
        const shell::FileRead file = shell::readFile(url.toLocalFile(), kMostBytes);
        if (!file.ok())
            return {};
        if (type == QTextDocument::ImageResource)
            return file.bytes;
        return QString::fromUtf8(file.bytes);
    }

  private:
    static constexpr qint64 kMostBytes = 16 * 1024 * 1024;
};
} // namespace

void HelpViewer::show(QWidget *parent, const QString &page)
{
    static QPointer<QWidget> window;
    // The page may name a place in it after a "#".
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? page : page.left(hash);
    const QString anchor = hash < 0 ? QString() : page.mid(hash + 1);
    const QString path = programFile(QStringLiteral("help/") + file);
    if (shell::fileKind(path) != shell::ReadStatus::Ok) {
        if (services().messages)
            services().messages->inform(parent, QStringLiteral("Chipforge"),
                                        QStringLiteral("The help page cannot be found:\n") +
                                            QDir::toNativeSeparators(path));
        return;
    }
    if (!window) {
        window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("HelpViewer"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("Chipforge Help"));
        auto *layout = new QVBoxLayout(window);
        auto *browser = new HelpBrowser(window);
        browser->setObjectName(QStringLiteral("HelpText"));
        browser->setOpenExternalLinks(false);
        // Back, Forward and the index, with the keys a browser gives them.
        auto *buttons = new QHBoxLayout;
        QWidget *viewer = window;
        const auto button = [viewer, buttons](const char *name, const QString &caption,
                                              const QKeySequence &key, const QString &tip,
                                              const std::function<void()> &go) {
            auto *b = new QPushButton(caption, viewer);
            b->setObjectName(QString::fromLatin1(name));
            b->setToolTip(tip + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                          QLatin1Char(')'));
            QObject::connect(b, &QPushButton::clicked, viewer, go);
            auto *shortcut = new QShortcut(key, viewer);
            QObject::connect(shortcut, &QShortcut::activated, viewer, [b, go] {
                if (b->isEnabled())
                    go();
            });
            buttons->addWidget(b);
            return b;
        };
        QPushButton *back =
            button("HelpBack", QStringLiteral("Back"), QKeySequence(Qt::ALT | Qt::Key_Left),
                   QStringLiteral("Back"), [browser] { browser->backward(); });
        QPushButton *forward =
            button("HelpForward", QStringLiteral("Forward"), QKeySequence(Qt::ALT | Qt::Key_Right),
                   QStringLiteral("Forward"), [browser] { browser->forward(); });
        button("HelpIndex", QStringLiteral("Index"), QKeySequence(Qt::ALT | Qt::Key_Home),
               QStringLiteral("The help index"), [browser] {
                   browser->setSource(
                       QUrl::fromLocalFile(programFile(QStringLiteral("help/index.html"))));
               });
        back->setEnabled(false);
        forward->setEnabled(false);
        QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
        buttons->addStretch();
        layout->addLayout(buttons);
        layout->addWidget(browser);
        auto *close = new QPushButton(QStringLiteral("&Close"), window);
        close->setObjectName(QStringLiteral("HelpClose"));
        QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
        layout->addWidget(close, 0, Qt::AlignRight);
        window->resize(720, 560);
    }
    auto *browser = window->findChild<QTextBrowser *>(QStringLiteral("HelpText"));
    browser->setSearchPaths({QFileInfo(path).absolutePath()});
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    browser->setSource(url);
    window->show();
    window->raise();
    window->activateWindow();
}

QString QtFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, startingFolder(), filter);
}

QString QtFileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, startingFolder(), filter);
}

} // namespace platform
