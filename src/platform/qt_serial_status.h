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

class QtSerialStatus : public SerialStatus
{
  public:
    // The port named, or with no name the one preferredSerialPort() picks
    // among the ports present.
    explicit QtSerialStatus(QString portName = {});
    ~QtSerialStatus() override;

    bool open() override;
    std::optional<unsigned> modemStatus() override;
    void close() override;
    QString portName() const override { return name_; }

  private:
    QString name_;
    std::unique_ptr<QSerialPort> port_;
};

} // namespace platform
