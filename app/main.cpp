#include "menu/form_list.h"
#include "platform/real_services.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    // Out of whatever folder the program was started in, before anything is
    // loaded or started that might read it.
    platform::leaveStartingFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chipforge"));
    QApplication::setOrganizationName(QStringLiteral("Chipforge"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop matches the windows to the menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("chipforge"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("chipforge")));
    ui::useProgramFont();
    menu::registerForms();
    ui::Show(QStringLiteral("StartUp"));
    return app.exec();
}
