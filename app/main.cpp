#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chipforge"));
    QWidget startUp;
    startUp.setObjectName(QStringLiteral("StartUp"));
    startUp.setWindowTitle(QStringLiteral("Chipforge           Version 1.6.0"));
    startUp.setFixedSize(11505 / 15, 8130 / 15);
    startUp.show();
    return app.exec();
}
