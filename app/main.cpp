// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/program.h"
#include "platform/real_services.h"

#include <QApplication>
#include <QCommandLineParser>

namespace
{
// --help and --version are answered from the command line alone, before the
// application object opens a window or a connection to the display. Every
// other argument, Qt's own (-platform, -style ...) among them, is left to
// QApplication; what neither knows is ignored.
void answerHelpOrVersion(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Workshop calculators for model engineers.\n"
                       "Qt's options (-platform, -display, -style, -reverse ...) are taken too; "
                       "see chipforge(1)."));
    // "-platform" is one option, as Qt reads it, not "-p -l -a ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.parse(arguments);
    if (!parser.isSet(help) && !parser.isSet(version))
        return;
    QCoreApplication::setApplicationName(QStringLiteral("Chipforge"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CHIPFORGE_VERSION));
    // The parser names the program and its version through the application
    // object; a core one needs no display.
    QCoreApplication core(argc, argv);
    if (parser.isSet(help))
        parser.showHelp();
    parser.showVersion();
}
} // namespace

int main(int argc, char **argv)
{
    answerHelpOrVersion(argc, argv);
    // Out of whatever folder the program was started in, before anything is
    // loaded or started that might read it.
    platform::leaveStartingFolder();
    menu::beforeApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(CHIPFORGE_VERSION));
    menu::startProgram();
    return app.exec();
}
