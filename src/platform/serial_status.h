// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A serial port used for its modem-status lines: opened with DTR and RTS on
// (so that DTR can feed switches on the status lines), polled for the four
// input lines. Forms get a port from makeSerialStatus() (platform/services.h).

#include "core/instruments/serial_lines.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace platform
{

// The line bits and the reasons a port does not open are the counter's own.
using instruments::CarrierDetect;
using instruments::ClearToSend;
using instruments::DataSetReady;
using instruments::ModemLine;
using instruments::RingIndicator;
using instruments::SerialOpenFailure;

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

using instruments::serialDevicePath;

using SerialStatusFactory = std::function<std::unique_ptr<SerialStatus>()>;

// The real port (the one the machine's ports suggest), from the media
// module; a port that never opens when the module cannot be loaded.
std::unique_ptr<SerialStatus> realSerialStatus();

} // namespace platform
