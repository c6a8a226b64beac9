#include "platform/audio_capture.h"

#include "platform/qt_audio_capture.h"

namespace platform {

namespace {
AudioCaptureFactory &factory()
{
    static AudioCaptureFactory current;
    return current;
}
} // namespace

std::unique_ptr<AudioCapture> createAudioCapture()
{
    if (factory())
        return factory()();
    return std::make_unique<QtAudioCapture>();
}

ScopedAudioCaptureFactory::ScopedAudioCaptureFactory(AudioCaptureFactory replacement)
    : old_(std::exchange(factory(), std::move(replacement)))
{
}

ScopedAudioCaptureFactory::~ScopedAudioCaptureFactory() { factory() = std::move(old_); }

} // namespace platform
