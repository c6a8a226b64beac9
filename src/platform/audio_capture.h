#pragma once
// Sound capture from the default input: 16-bit stereo at 44100 frames a
// second, handed over in complete blocks of a chosen size. The capture is
// made only when an instrument asks for it, so the program starts without
// touching the sound system; tests put a double in place through
// ScopedAudioCaptureFactory.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace platform
{

class AudioCapture
{
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBytesPerFrame = 4; // left then right, signed 16-bit, little-endian

    virtual ~AudioCapture() = default;

    // Opens the default input and starts capturing, handing over blocks of
    // blockBytes bytes (a whole number of frames). Returns "" when capture is
    // running, else the text to show the user; nothing is left open then.
    virtual QString start(qsizetype blockBytes) = 0;
    // Stops capturing and releases the input; nothing happens when stopped.
    virtual void stop() = 0;
    // The most recently completed block; empty until the first one completes.
    // A block handed over is never written again.
    virtual QByteArray latestBlock() const = 0;
    // The text of a failure met while capturing (the input was lost, say);
    // "" while all is well.
    virtual QString failure() const = 0;
};

using AudioCaptureFactory = std::function<std::unique_ptr<AudioCapture>()>;

// A new capture through the factory in use: Qt Multimedia's, unless a test
// has put another in place.
std::unique_ptr<AudioCapture> createAudioCapture();

// Puts a factory in place for the life of the object, then restores the old one.
class ScopedAudioCaptureFactory
{
  public:
    explicit ScopedAudioCaptureFactory(AudioCaptureFactory factory);
    ~ScopedAudioCaptureFactory();
    ScopedAudioCaptureFactory(const ScopedAudioCaptureFactory &) = delete;
    ScopedAudioCaptureFactory &operator=(const ScopedAudioCaptureFactory &) = delete;

  private:
    AudioCaptureFactory old_;
};

} // namespace platform
