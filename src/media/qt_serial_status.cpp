// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/qt_serial_status.h"

#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace platform
{

namespace
{
// 0: a USB or ACM adapter, 1: a built-in port, 2: anything else.
int kind(const QString &name)
{
    if (name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM")))
        return 0;
    if (name.startsWith(QLatin1String("ttyS")))
        return 1;
    return 2;
}

// "ttyS10" -> ("ttyS", 10); a name without a trailing number -> (name, -1).
std::pair<QString, long long> split(const QString &name)
{
    static const QRegularExpression trailing(QStringLiteral("^(.*?)(\\d{1,9})$"));
    const QRegularExpressionMatch m = trailing.match(name);
    if (!m.hasMatch())
        return {name, -1};
    return {m.captured(1), m.captured(2).toLongLong()};
}
} // namespace

QString preferredSerialPort(const QStringList &portNames)
{
    QStringList names;
    for (const QString &n : portNames)
        if (!n.isEmpty())
            names.append(n);
    if (names.isEmpty())
        return {};
    return *std::min_element(names.cbegin(), names.cend(), [](const QString &a, const QString &b) {
        const int ka = kind(a), kb = kind(b);
        if (ka != kb)
            return ka < kb;
        const auto sa = split(a), sb = split(b);
        if (sa.first != sb.first)
            return sa.first < sb.first;
        return sa.second < sb.second;
    });
}

SerialOpenFailure openFailureFor(int serialPortError, int accessErrno)
{
    switch (serialPortError) {
    case QSerialPort::NoError:
        return SerialOpenFailure::None;
    case QSerialPort::DeviceNotFoundError:
        return SerialOpenFailure::Missing;
    case QSerialPort::PermissionError:
        if (accessErrno == ENOENT || accessErrno == ENODEV || accessErrno == ENXIO)
            return SerialOpenFailure::Missing;
        // A device the user may read and write was refused: its lock or its
        // exclusive use belongs to another program.
        return accessErrno == 0 ? SerialOpenFailure::InUse : SerialOpenFailure::NoPermission;
    case QSerialPort::OpenError:
        return SerialOpenFailure::InUse;
    default:
        return SerialOpenFailure::Other;
    }
}

QtSerialStatus::QtSerialStatus(QString portName) : name_(std::move(portName))
{
    if (name_.isEmpty()) {
        QStringList names;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            names.append(info.portName());
        name_ = preferredSerialPort(names);
    }
}

QtSerialStatus::~QtSerialStatus()
{
    close();
}

bool QtSerialStatus::open()
{
    close();
    failure_ = SerialOpenFailure::None;
    if (name_.isEmpty()) {
        failure_ = SerialOpenFailure::NoPort;
        return false;
    }
    port_ = std::make_unique<QSerialPort>(name_);
    port_->setBaudRate(QSerialPort::Baud9600);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    // QSerialPort opens the device exclusively (a lock file and TIOCEXCL).
    if (!port_->open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError error = port_->error();
        const QByteArray device = serialDevicePath(name_).toLocal8Bit();
        const int accessErrno = ::access(device.constData(), R_OK | W_OK) == 0 ? 0 : errno;
        failure_ = openFailureFor(error, accessErrno);
        if (failure_ == SerialOpenFailure::None)
            failure_ = SerialOpenFailure::Other;
        port_.reset();
        return false;
    }
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(true);
    // Nothing is read from the port; whatever arrives is thrown away so
    // that a talkative device cannot fill memory.
    QSerialPort *p = port_.get();
    QObject::connect(p, &QSerialPort::readyRead, p, [p] { p->readAll(); });
    return true;
}

std::optional<unsigned> QtSerialStatus::modemStatus()
{
    if (!port_ || !port_->isOpen())
        return std::nullopt;
    port_->clearError();
    const QSerialPort::PinoutSignals s = port_->pinoutSignals();
    if (port_->error() != QSerialPort::NoError)
        return std::nullopt;
    unsigned bits = 0;
    if (s & QSerialPort::DataCarrierDetectSignal)
        bits |= CarrierDetect;
    if (s & QSerialPort::DataSetReadySignal)
        bits |= DataSetReady;
    if (s & QSerialPort::ClearToSendSignal)
        bits |= ClearToSend;
    if (s & QSerialPort::RingIndicatorSignal)
        bits |= RingIndicator;
    return bits;
}

void QtSerialStatus::close()
{
    if (port_) {
        if (port_->isOpen())
            port_->close();
        port_.reset();
    }
}

} // namespace platform
