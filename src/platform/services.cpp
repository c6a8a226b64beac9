#include "platform/services.h"

#include "platform/real_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform
{

Services &services()
{
    static QtPrinter printer;
    static QtMessageBoxes messages;
    static XdgFolders folders;
    static HelpViewer help;
    static QtFileDialogs fileDialogs;
    static Services all{&printer, &messages, &folders, &help, &fileDialogs};
    return all;
}

namespace
{
QString &programFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

QString dataFilePath(const QString &fileName)
{
    const QString own = programFolder();
    const QFileInfo ownInfo(own);
    if (ownInfo.isDir() && ownInfo.isWritable())
        return QDir(own).filePath(fileName);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(user);
    return QDir(user).filePath(fileName);
}

} // namespace platform
