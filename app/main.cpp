#include "menu/form_list.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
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
