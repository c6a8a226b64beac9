#pragma once
// The sound and camera back-ends live in a module of their own, loaded the
// first time an instrument needs one, so that the program starts without
// loading Qt Multimedia and everything it brings.

#include <QString>

namespace platform
{

class AudioCapture;
class VideoCapture;

// The module's entry points, or null (with the reason in *why) when the
// module cannot be loaded.
AudioCapture *loadedAudioCapture(QString *why);
VideoCapture *loadedVideoCapture(QString *why);

} // namespace platform

// What the module exports (plain C names, for resolving by name).
extern "C" {
using ChipforgeCreateAudioCapture = platform::AudioCapture *(*)();
using ChipforgeCreateVideoCapture = platform::VideoCapture *(*)();
}
