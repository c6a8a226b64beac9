#include "platform/real_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform
{

bool QtPrinter::print(const QImage &image, const QString &jobName)
{
    if (image.isNull())
        return false;
    std::unique_ptr<QPrinter> printer;
    if (pdfFile_.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return false;
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile_);
    }
    printer->setDocName(jobName);
    QPainter painter;
    if (!painter.begin(printer.get()))
        return false;
    // The form's image at its real size (its client area is measured in
    // 1/1440 inch at 96 dots per inch), made smaller only when it would not fit.
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const QSizeF natural(image.width() / dpr * printer->resolution() / 96.0,
                         image.height() / dpr * printer->resolution() / 96.0);
    QSizeF target = natural;
    if (target.width() > page.width() || target.height() > page.height())
        target.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, 0), target), image);
    const bool ended = painter.end();
    return ended && printer->printerState() != QPrinter::Error &&
           printer->printerState() != QPrinter::Aborted;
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

QString XdgFolders::templates()
{
    return QStandardPaths::writableLocation(QStandardPaths::TemplatesLocation);
}

bool XdgFolders::copyFile(const QString &from, const QString &to)
{
    const QFileInfo source(from);
    if (!source.isFile())
        return false;
    const QFileInfo target(to);
    // A link or a folder standing at the target is left alone: writing
    // through a link would change whatever file it points to.
    if (target.isSymLink() || target.isDir())
        return false;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = in.read(4 * 1024 * 1024);
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(content);
    if (!out.commit())
        return false;
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                  QFile::ExeOther);
    return true;
}

void HelpViewer::show(QWidget *parent, const QString &page)
{
    static QPointer<QWidget> window;
    // The page may name a place in it after a "#".
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? page : page.left(hash);
    const QString anchor = hash < 0 ? QString() : page.mid(hash + 1);
    const QString path = QDir(programFolder()).filePath(QStringLiteral("help/") + file);
    if (!QFileInfo(path).isFile()) {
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
        auto *browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("HelpText"));
        browser->setOpenExternalLinks(false);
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
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString QtFileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
}

} // namespace platform
