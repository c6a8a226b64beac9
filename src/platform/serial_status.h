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

class SerialStatus
{
  public:
    virtual ~SerialStatus() = default;
    // Opens the port for this program alone, 9600 baud, 8 data bits, no
    // parity, one stop bit, no flow control, DTR and RTS on. False when the
    // port is missing or in use.
    virtual bool open() = 0;
    // The ModemLine bits that are on, or nothing when the port is not open
    // or cannot be read.
    virtual std::optional<unsigned> modemStatus() = 0;
    virtual void close() = 0;
    // The port this service opens (empty when the machine has none).
    virtual QString portName() const = 0;
};

using SerialStatusFactory = std::function<std::unique_ptr<SerialStatus>()>;

} // namespace platform
