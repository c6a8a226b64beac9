// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/serial_status.h"

#include "platform/media_module.h"

namespace platform
{

namespace
{
// Stands in when the media module cannot be loaded: the port never opens.
class MissingSerialStatus : public SerialStatus
{
  public:
    bool open() override { return false; }
    SerialOpenFailure openFailure() const override { return SerialOpenFailure::Other; }
    std::optional<unsigned> modemStatus() override { return std::nullopt; }
    void close() override {}
    QString portName() const override { return {}; }
};
} // namespace

std::unique_ptr<SerialStatus> realSerialStatus()
{
    if (SerialStatus *real = loadedSerialStatus({}, nullptr))
        return std::unique_ptr<SerialStatus>(real);
    return std::make_unique<MissingSerialStatus>();
}

} // namespace platform
