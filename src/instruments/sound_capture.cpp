#include "instruments/sound_capture.h"

#include "platform/services.h"

#include "ui/dialogs.h"

namespace Module2
{

SoundCaptureState &SoundCapture()
{
    static SoundCaptureState state;
    return state;
}

bool StartCapture(QWidget *parent)
{
    SoundCaptureState &s = SoundCapture();
    if (s.Capturing)
        return true;
    s.CaptureHandle = platform::createAudioCapture();
    const QString error = s.CaptureHandle ? s.CaptureHandle->start(CaptureBufferBytes)
                                          : QStringLiteral("No sound input was found.");
    if (!error.isEmpty()) {
        s.CaptureHandle.reset();
        ui::MsgBox(parent, error);
        return false;
    }
    s.Capturing = true;
    return true;
}

void StopCapture()
{
    SoundCaptureState &s = SoundCapture();
    s.Capturing = false;
    if (s.CaptureHandle) {
        s.CaptureHandle->stop();
        s.CaptureHandle.reset();
    }
}

void ResetSoundCapture()
{
    StopCapture();
    SoundCapture() = SoundCaptureState{};
}

QByteArray CaptureBuffer()
{
    const SoundCaptureState &s = SoundCapture();
    return s.CaptureHandle ? s.CaptureHandle->latestBlock() : QByteArray();
}

QString CaptureFailure()
{
    const SoundCaptureState &s = SoundCapture();
    return s.CaptureHandle ? s.CaptureHandle->failure() : QString();
}

} // namespace Module2
