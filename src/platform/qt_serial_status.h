#pragma once
// The real serial port: QSerialPort on the port preferredSerialPort() picks.

#include "platform/serial_status.h"

class QSerialPort;

namespace platform
{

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
