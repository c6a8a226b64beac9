// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real serial port: QSerialPort on the port preferredSerialPort() picks.

#include "platform/serial_status.h"

class QSerialPort;

namespace platform
{

// Of the serial ports present, the one to use: a USB or ACM adapter when
// there is one, else the first built-in port, by number ("ttyS2" before
// "ttyS10"); empty when there is none.
QString preferredSerialPort(const QStringList &portNames);

// Why QSerialPort could not open a port: from its error (a
// QSerialPort::SerialPortError) and from what access(2) said of reading and
// writing the device (0 when allowed, else its errno). QSerialPort gives the
// same error for a device the user may not open and for one another program
// holds; the device's own permissions tell them apart.
SerialOpenFailure openFailureFor(int serialPortError, int accessErrno);

class QtSerialStatus : public SerialStatus
{
  public:
    // The port named, or with no name the one preferredSerialPort() picks
    // among the ports present.
    explicit QtSerialStatus(QString portName = {});
    ~QtSerialStatus() override;

    bool open() override;
    SerialOpenFailure openFailure() const override { return failure_; }
    std::optional<unsigned> modemStatus() override;
    void close() override;
    QString portName() const override { return name_; }

  private:
    QString name_;
    SerialOpenFailure failure_ = SerialOpenFailure::None;
    std::unique_ptr<QSerialPort> port_;
};

} // namespace platform
