#include "platform/media_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace platform
{

namespace
{
// The module is loaded only from the program's own places: the folder of the
// program itself, then the library folder the program was installed with.
// Never from the current folder, the build tree or a folder a test names:
// whoever can write there could plant code in the program.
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
    QStringList places{QCoreApplication::applicationDirPath()};
#ifdef CHIPFORGE_MEDIA_INSTALL_DIR
    // Where the install put it, and the same place for a program installed
    // under another prefix (beside the <prefix>/bin it runs from).
    places << QStringLiteral(CHIPFORGE_MEDIA_INSTALL_DIR);
    places << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../" CHIPFORGE_MEDIA_LIBDIR "/chipforge"));
#endif
    for (const QString &place : places) {
        auto *candidate = new QLibrary(QDir(place).filePath(QStringLiteral("chipforge_media")));
        if (candidate->load()) {
            library = candidate;
            return library;
        }
        failure = candidate->errorString();
        delete candidate;
    }
    if (why)
        *why = failure;
    return nullptr;
}

template <typename Fn> auto create(const char *symbol, QString *why) -> decltype(Fn()())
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
    return fn();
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

} // namespace platform
