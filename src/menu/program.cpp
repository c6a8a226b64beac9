// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/program.h"

#include "menu/form_list.h"
#include "platform/real_services.h"
#include "ui/fonts.h"
#include "ui/form.h"
#include "ui/navigation.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QThreadPool>
#include <QTimer>

namespace menu
{

namespace
{
// Sets the window icon after the first paint of the window it watches,
// then goes.
class IconAfterFirstPaint : public QObject
{
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("chipforge")));
                deleteLater();
            });
        }
        return false;
    }

  private:
    bool done_ = false;
};

// The system's font configuration, being read since before the application.
std::shared_future<void> fontConfiguration;
} // namespace

void beforeApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    fontConfiguration = platform::readFontConfigurationAhead();
}

void startProgram()
{
    // Work the menu's first paint would otherwise wait for, done on another
    // core while the menu is made: reading the fonts the system has (once
    // the configuration read since before the application began is in), and
    // finding the image readers the style's frames are drawn from.
    QThreadPool::globalInstance()->start([] {
        if (fontConfiguration.valid())
            fontConfiguration.wait();
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    });
    QApplication::setApplicationName(QStringLiteral("Chipforge"));
    QApplication::setOrganizationName(QStringLiteral("Chipforge"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop matches the windows to the menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("chipforge"));
    ui::useProgramFont();
    registerForms();
    ui::Form *menu = ui::Show(QStringLiteral("StartUp"));
    if (menu)
        menu->installEventFilter(new IconAfterFirstPaint(qApp));
}

} // namespace menu
