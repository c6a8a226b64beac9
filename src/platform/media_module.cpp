// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace platform
{

QStringList mediaModulePlaces(const QString &programFolder, const QString &installedProgramFolder,
                              const QString &installedModuleFolder)
{
    // The same folder however it is written (a link to it, "..", a slash).
    const auto same = [](const QString &a, const QString &b) {
        const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
        return !ca.isEmpty() && ca == cb;
    };
    QStringList places{programFolder};
    if (!installedProgramFolder.isEmpty() && !installedModuleFolder.isEmpty() &&
        same(programFolder, installedProgramFolder))
        places << installedModuleFolder;
    return places;
}

namespace
{
// The module is loaded only from the program's own places: never from the
// current folder, the build tree or a folder a test names: whoever can write
// there could plant code in the program.
QLibrary *module(QString *why)
{
    static QLibrary *library = nullptr;
    static QString failure;
    if (library)
        return library;
    if (!failure.isEmpty()) {
        if (why)
            *why = failure;
        return nullptr;
    }
#ifdef CHIPFORGE_MEDIA_INSTALL_DIR
    const QStringList places = mediaModulePlaces(QCoreApplication::applicationDirPath(),
                                                 QStringLiteral(CHIPFORGE_INSTALL_BINDIR),
                                                 QStringLiteral(CHIPFORGE_MEDIA_INSTALL_DIR));
#else
    const QStringList places{QCoreApplication::applicationDirPath()};
#endif
    for (const QString &place : places) {
        auto *candidate = new QLibrary(QDir(place).filePath(QStringLiteral("chipforge_media")));
        if (candidate->load()) {
            library = candidate;
            return library;
        }
        // The first place is the one that matters: the module beside the
        // program that is missing or broken.
        if (failure.isEmpty())
            failure = candidate->errorString();
        delete candidate;
    }
    if (why)
        *why = failure;
    return nullptr;
}

template <typename Fn, typename... Args>
auto create(const char *symbol, QString *why, Args... args) -> decltype(Fn()(args...))
{
    QLibrary *lib = module(why);
    if (!lib)
        return nullptr;
    auto fn = reinterpret_cast<Fn>(lib->resolve(symbol));
    if (!fn) {
        if (why)
            *why = lib->errorString();
        return nullptr;
    }
    return fn(args...);
}
} // namespace

AudioCapture *loadedAudioCapture(QString *why)
{
    return create<ChipforgeCreateAudioCapture>("chipforge_create_audio_capture", why);
}

VideoCapture *loadedVideoCapture(QString *why)
{
    return create<ChipforgeCreateVideoCapture>("chipforge_create_video_capture", why);
}

SerialStatus *loadedSerialStatus(const QString &portName, QString *why)
{
    return create<ChipforgeCreateSerialStatus>("chipforge_create_serial_status", why, &portName);
}

Printer *loadedPrinter(QString *why)
{
    return create<ChipforgeCreatePrinter>("chipforge_create_printer", why);
}

} // namespace platform
