#include "shell/form_list.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chipforge"));
    QApplication::setOrganizationName(QStringLiteral("Chipforge"));
    QApplication::setQuitOnLastWindowClosed(false);
    ui::useProgramFont();
    shell::registerForms();
    ui::Show(QStringLiteral("StartUp"));
    return app.exec();
}
