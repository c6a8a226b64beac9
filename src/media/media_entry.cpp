// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points of the media module (see platform/media_module.h).
#include "media/qt_audio_capture.h"
#include "media/qt_printer.h"
#include "media/qt_serial_status.h"
#include "media/qt_video_capture.h"
#include "platform/media_module.h"

extern "C" Q_DECL_EXPORT platform::AudioCapture *chipforge_create_audio_capture()
{
    return new platform::QtAudioCapture;
}

extern "C" Q_DECL_EXPORT platform::VideoCapture *chipforge_create_video_capture()
{
    return new platform::QtVideoCapture;
}

extern "C" Q_DECL_EXPORT platform::SerialStatus *
chipforge_create_serial_status(const QString *portName)
{
    return new platform::QtSerialStatus(portName ? *portName : QString());
}

extern "C" Q_DECL_EXPORT platform::Printer *chipforge_create_printer()
{
    return new platform::QtPrinter;
}
