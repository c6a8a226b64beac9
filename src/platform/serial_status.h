#pragma once
// A serial port used for its modem-status lines: opened with DTR and RTS on
// (so that DTR can feed switches on the status lines), polled for the four
// input lines. Forms get a port from makeSerialStatus() (platform/services.h).

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace platform
{

// The modem-status lines, as bits of the status word.
enum ModemLine : unsigned {
    ClearToSend = 0x10,   // pin 8
    DataSetReady = 0x20,  // pin 6
    RingIndicator = 0x40, // pin 9
    CarrierDetect = 0x80, // pin 1
};

// Why a port could not be opened.
enum class SerialOpenFailure {
    None,         // it opened
    NoPort,       // the machine has no serial port
    Missing,      // the port's device is not there (an adapter unplugged)
    NoPermission, // the user may not use the device (not in its group)
    InUse,        // another program has the port
    Other,        // anything else
};

class SerialStatus
{
  public:
    virtual ~SerialStatus() = default;
    // Opens the port for this program alone, 9600 baud, 8 data bits, no
    // parity, one stop bit, no flow control, DTR and RTS on. False when the
    // port is missing or in use.
    virtual bool open() = 0;
    // Why the last open() failed (None after one that succeeded, or before any).
    virtual SerialOpenFailure openFailure() const = 0;
    // The ModemLine bits that are on, or nothing when the port is not open
    // or cannot be read.
    virtual std::optional<unsigned> modemStatus() = 0;
    virtual void close() = 0;
    // The port this service opens (empty when the machine has none).
    virtual QString portName() const = 0;
};

// The device file of a port name: "ttyUSB0" is /dev/ttyUSB0; a name that
// is already a path stays as it is.
inline QString serialDevicePath(const QString &portName)
{
    if (portName.startsWith(QLatin1Char('/')) || portName.startsWith(QLatin1String("./")) ||
        portName.startsWith(QLatin1String("../")))
        return portName;
    return QStringLiteral("/dev/") + portName;
}

using SerialStatusFactory = std::function<std::unique_ptr<SerialStatus>()>;

} // namespace platform
