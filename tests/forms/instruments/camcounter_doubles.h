// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Doubles of the camera and the serial port, with a fixture that puts them
// in place.

#include "platform/serial_status.h"
#include "platform/services.h"
#include "platform/video_capture.h"
#include "support/doubles.h"
#include "ui/form.h"
#include "ui/navigation.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>

namespace camcounter_testing
{

// What the fake camera shows and what was asked of it. The form owns the
// capture object; the test keeps this state.
struct CameraState {
    QList<platform::VideoCapture::Device> devices;
    QSet<int> refused;       // indexes that will not connect
    QImage frame;            // the current frame (null: none yet)
    quint64 frameNumber = 0; // bump it with frame changes
    int connects = 0, disconnects = 0;
    int connectedIndex = -1;
    QWidget *previewArea = nullptr;
    std::function<void()> lost;
    bool alive = false; // a capture object exists

    void newFrame(const QImage &image)
    {
        frame = image;
        ++frameNumber;
    }
};

class FakeVideoCapture : public platform::VideoCapture
{
  public:
    explicit FakeVideoCapture(CameraState *s) : s_(s) { s_->alive = true; }
    ~FakeVideoCapture() override
    {
        s_->alive = false;
        s_->lost = nullptr;
        delete preview_.data();
    }
    QList<Device> devices() override { return s_->devices; }
    bool connectDevice(int index, QWidget *area) override
    {
        ++s_->connects;
        if (index < 0 || index >= s_->devices.size() || s_->refused.contains(index))
            return false;
        s_->connectedIndex = index;
        s_->previewArea = area;
        // The live preview lies over the inside of the area, as the real
        // camera's does.
        preview_ = new QWidget(area);
        preview_->setObjectName(QStringLiteral("PreviewWindow"));
        preview_->setGeometry(area->contentsRect());
        preview_->show();
        return true;
    }
    void disconnectDevice() override
    {
        if (s_->connectedIndex >= 0)
            ++s_->disconnects;
        s_->connectedIndex = -1;
        s_->previewArea = nullptr;
        delete preview_.data();
    }
    bool isConnected() const override { return s_->connectedIndex >= 0; }
    QImage currentFrame() override { return isConnected() ? s_->frame : QImage(); }
    quint64 frameNumber() const override { return s_->frameNumber; }
    void setLostHandler(std::function<void()> handler) override { s_->lost = std::move(handler); }

  private:
    CameraState *s_;
    QPointer<QWidget> preview_;
};

// Line states, one reading a tick; nothing in the script (or a reading of
// std::nullopt) is a failed read.
struct PortState {
    bool opens = true;
    // Why it does not open, when it does not.
    platform::SerialOpenFailure failure = platform::SerialOpenFailure::InUse;
    QString name = QStringLiteral("ttyFAKE0");
    bool open = false;
    int opened = 0, closed = 0;
    std::deque<std::optional<unsigned>> script;
    std::optional<unsigned> holding; // what is read once the script is used up

    std::optional<unsigned> next()
    {
        if (script.empty())
            return holding;
        const auto s = script.front();
        script.pop_front();
        return s;
    }
};

class FakeSerialStatus : public platform::SerialStatus
{
  public:
    explicit FakeSerialStatus(PortState *s) : s_(s) {}
    bool open() override
    {
        ++s_->opened;
        s_->open = s_->opens;
        return s_->open;
    }
    platform::SerialOpenFailure openFailure() const override
    {
        return s_->opened == 0 || s_->opens ? platform::SerialOpenFailure::None : s_->failure;
    }
    std::optional<unsigned> modemStatus() override
    {
        if (!s_->open)
            return std::nullopt;
        return s_->next();
    }
    void close() override
    {
        if (s_->open)
            ++s_->closed;
        s_->open = false;
    }
    QString portName() const override { return s_->name; }

  private:
    PortState *s_;
};

// The form fixture with the fake camera and the fake serial port in place.
class InstrumentTest : public testing_support::FormTest
{
  protected:
    InstrumentTest()
    {
        useVideo([this] { return std::make_unique<FakeVideoCapture>(&camera); });
        useSerial([this] { return std::make_unique<FakeSerialStatus>(&port); });
    }
    // The forms go before the camera and port states they use.
    ~InstrumentTest() override { unloadAll(); }

    CameraState camera;
    PortState port;
};

} // namespace camcounter_testing
