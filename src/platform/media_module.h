// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The back-ends of the devices (sound input, camera, serial port, printer)
// live in a module of their own, loaded the first time one is needed, so
// that the program starts without loading Qt Multimedia, Qt SerialPort, Qt
// PrintSupport and everything they bring.

#include <QString>
#include <QStringList>

namespace platform
{

class AudioCapture;
class Printer;
class SerialStatus;
class VideoCapture;

// Where the module is looked for, in order: the program's own folder, and
// the library folder the program was installed with only when the program
// runs from the folder it was installed to. Never a place outside the
// program's own tree (a folder beside a program kept in /tmp is anyone's).
QStringList mediaModulePlaces(const QString &programFolder, const QString &installedProgramFolder,
                              const QString &installedModuleFolder);

// The module's entry points, or null (with the reason in *why, from the
// first place tried) when the module cannot be loaded.
AudioCapture *loadedAudioCapture(QString *why);
VideoCapture *loadedVideoCapture(QString *why);
// The serial port named, or with no name the one the machine's ports suggest.
SerialStatus *loadedSerialStatus(const QString &portName, QString *why);
Printer *loadedPrinter(QString *why);

} // namespace platform

// What the module exports (plain C names, for resolving by name).
extern "C" {
using ChipforgeCreateAudioCapture = platform::AudioCapture *(*)();
using ChipforgeCreateVideoCapture = platform::VideoCapture *(*)();
using ChipforgeCreateSerialStatus = platform::SerialStatus *(*)(const QString *);
using ChipforgeCreatePrinter = platform::Printer *(*)();
}
