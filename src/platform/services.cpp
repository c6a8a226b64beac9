// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services.h"

#include "platform/real_services.h"
#include "platform/system_clipboard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform
{

namespace
{
Services &current()
{
    static Services all = realServices();
    return all;
}
} // namespace

Services realServices()
{
    static SystemPrinter printer;
    static QtMessageBoxes messages;
    static XdgFolders folders;
    static HelpViewer help;
    static QtFileDialogs fileDialogs;
    Services real;
    real.printer = &printer;
    real.messages = &messages;
    real.folders = &folders;
    real.help = &help;
    real.fileDialogs = &fileDialogs;
    // The system clipboard needs the application object: made on first use.
    static SystemClipboard *system = nullptr;
    if (!system && QCoreApplication::instance())
        system = new SystemClipboard;
    real.clipboard = system;
    real.audio = realAudioCapture;
    real.video = realVideoCapture;
    real.serial = realSerialStatus;
    real.clock = [] { return QDateTime::currentDateTime(); };
    return real;
}

const Services &services()
{
    return current();
}

Services installServices(Services replacement)
{
    const Services real = realServices();
    auto fill = [](auto &slot, const auto &fallback) {
        if (!slot)
            slot = fallback;
    };
    fill(replacement.printer, real.printer);
    fill(replacement.messages, real.messages);
    fill(replacement.folders, real.folders);
    fill(replacement.help, real.help);
    fill(replacement.fileDialogs, real.fileDialogs);
    fill(replacement.clipboard, real.clipboard);
    fill(replacement.audio, real.audio);
    fill(replacement.video, real.video);
    fill(replacement.serial, real.serial);
    fill(replacement.clock, real.clock);
    return std::exchange(current(), std::move(replacement));
}

std::unique_ptr<AudioCapture> createAudioCapture()
{
    return services().audio();
}

std::unique_ptr<VideoCapture> makeVideoCapture()
{
    return services().video();
}

std::unique_ptr<SerialStatus> makeSerialStatus()
{
    return services().serial();
}

Clipboard &clipboard()
{
    if (!services().clipboard)
        current().clipboard = realServices().clipboard;
    return *services().clipboard;
}

QString programFolder()
{
    if (!services().programFolder.isEmpty())
        return services().programFolder;
    return QCoreApplication::applicationDirPath();
}

QString programFile(const QString &relativePath)
{
    const QString beside = QDir(programFolder()).filePath(relativePath);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed =
        QDir(programFolder()).filePath(QStringLiteral("../share/chipforge/") + relativePath);
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return beside;
}

QString dataFilePath(const QString &fileName)
{
    const QString own = programFolder();
    const QFileInfo ownInfo(own);
    // An installed program (its shipped files in <prefix>/share, not beside
    // it) keeps its data per user even when it runs as root and could write
    // into <prefix>/bin.
    const bool installed = !QFileInfo::exists(QDir(own).filePath(QStringLiteral("readme.txt"))) &&
                           QFileInfo::exists(programFile(QStringLiteral("readme.txt")));
    if (ownInfo.isDir() && ownInfo.isWritable() && !installed)
        return QDir(own).filePath(fileName);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(user);
    return QDir(user).filePath(fileName);
}

} // namespace platform
