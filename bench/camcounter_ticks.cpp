// SPDX-License-Identifier: GPL-3.0-or-later
// The work of one tick of the counter (every 10 ms) and of the camera's
// graticule picture (every 40 ms), with the serial port and the camera
// played by stand-ins, and the cost of turning a real camera frame into a
// picture. Each must take well under its interval.
#include "cpu_share.h"
#include "forms/instruments/Counter.h"
#include "forms/instruments/WebCam.h"
#include "menu/form_list.h"
#include "menu/program.h"
#include "platform/clipboard.h"
#include "platform/serial_status.h"
#include "platform/services.h"
#include "platform/video_capture.h"
#include "ui/navigation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <benchmark/benchmark.h>
#include <cstring>

namespace
{

// Lines that change at every reading, so that every tick counts somewhere
// and a count label is rewritten.
class BusyPort : public platform::SerialStatus
{
  public:
    bool open() override { return true; }
    platform::SerialOpenFailure openFailure() const override
    {
        return platform::SerialOpenFailure::None;
    }
    std::optional<unsigned> modemStatus() override
    {
        static constexpr unsigned pattern[] = {0x80 | 0x10, 0x20, 0x40 | 0x80, 0x00, 0xF0, 0x10};
        return pattern[n_++ % 6];
    }
    void close() override {}
    QString portName() const override { return QStringLiteral("busy"); }

  private:
    unsigned n_ = 0;
};

// Lines that never change: the counter ticks and draws with nothing to count.
class QuietPort : public BusyPort
{
  public:
    std::optional<unsigned> modemStatus() override { return 0x10; }
};

// A camera with a new frame at every look.
class BusyCamera : public platform::VideoCapture
{
  public:
    explicit BusyCamera(QSize size)
    {
        for (int i = 0; i < 2; ++i) {
            frames_[i] = QImage(size, QImage::Format_RGB32);
            frames_[i].fill(i ? Qt::darkGreen : Qt::darkBlue);
        }
    }
    QList<Device> devices() override
    {
        return {{QStringLiteral("Bench camera"), QStringLiteral("0")}};
    }
    // The live preview lies over the inside of the area, as the real
    // camera's does; what it costs to show is the camera library's, not
    // the form's, and is not measured here.
    ~BusyCamera() override { delete preview_.data(); }
    bool connectDevice(int, QWidget *area) override
    {
        preview_ = new QWidget(area);
        preview_->setGeometry(area->contentsRect());
        preview_->show();
        return connected_ = true;
    }
    void disconnectDevice() override
    {
        delete preview_.data();
        connected_ = false;
    }
    bool isConnected() const override { return connected_; }
    // Two pictures in turn: each look is a picture the form has not seen
    // at the previous tick, so it is made to fit afresh every time.
    QImage currentFrame() override { return frames_[number_ % 2]; }
    quint64 frameNumber() const override { return ++number_; }
    void setLostHandler(std::function<void()>) override {}

  private:
    QPointer<QWidget> preview_;
    QImage frames_[2];
    bool connected_ = false;
    mutable quint64 number_ = 0;
};

class HeldClipboard : public platform::Clipboard
{
  public:
    QImage held;
    QImage image() override { return held; }
    void setImage(const QImage &image) override { held = image; }
};

void CounterTick(benchmark::State &state)
{
    platform::Services services = platform::services();
    services.serial = [] { return std::make_unique<BusyPort>(); };
    const platform::ScopedServices use(services);
    auto *form = static_cast<Counter *>(ui::Show(QStringLiteral("Counter")));
    form->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    QCoreApplication::processEvents();
    for (auto _ : state)
        form->timer1Tick();
    benchmark::DoNotOptimize(form->counts());
    ui::Unload(form);
    QCoreApplication::processEvents();
}
BENCHMARK(CounterTick)->Unit(benchmark::kMicrosecond);

// The counter counting for three seconds with its strip chart drawn at every
// tick, as on the screen (run it on a display, at each scale): the share of
// one core the program takes. Argument 0: lines that never change; 1: a
// change at every tick (every count and the chart redrawn each time).
void CounterCpu(benchmark::State &state)
{
    platform::Services services = platform::services();
    if (state.range(0) == 0)
        services.serial = [] { return std::make_unique<QuietPort>(); };
    else
        services.serial = [] { return std::make_unique<BusyPort>(); };
    const platform::ScopedServices use(services);
    bench_cpu::formShare(state, QStringLiteral("Counter"));
}
BENCHMARK(CounterCpu)->Arg(0)->Arg(1)->Apply(bench_cpu::asShareOfACore);

void GraticuleTickWithCamera(benchmark::State &state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    HeldClipboard clipboard;
    platform::Services services = platform::services();
    services.clipboard = &clipboard;
    services.video = [size] { return std::make_unique<BusyCamera>(size); };
    const platform::ScopedServices use(services);
    auto *form = static_cast<WebCam *>(ui::Show(QStringLiteral("WebCam")));
    form->showGratClicked();
    form->cmdStartClicked();
    form->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    form->findChild<QTimer *>(QStringLiteral("StartWait"))->stop();
    QCoreApplication::processEvents();
    for (auto _ : state)
        form->timer1Tick();
    ui::Unload(form);
    QCoreApplication::processEvents();
}
BENCHMARK(GraticuleTickWithCamera)
    ->Args({640, 480})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

void GraticuleTickOverClipboard(benchmark::State &state)
{
    HeldClipboard clipboard;
    clipboard.held = QImage(int(state.range(0)), int(state.range(1)), QImage::Format_RGB32);
    clipboard.held.fill(Qt::gray);
    platform::Services services = platform::services();
    services.clipboard = &clipboard;
    services.video = [] { return std::make_unique<BusyCamera>(QSize(8, 8)); };
    const platform::ScopedServices use(services);
    auto *form = static_cast<WebCam *>(ui::Show(QStringLiteral("WebCam")));
    form->showGratClicked();
    form->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    QCoreApplication::processEvents();
    for (auto _ : state)
        form->timer1Tick();
    ui::Unload(form);
    QCoreApplication::processEvents();
}
BENCHMARK(GraticuleTickOverClipboard)
    ->Args({640, 480})
    ->Args({8000, 6000})
    ->Unit(benchmark::kMicrosecond);

// The camera form with its graticule for three seconds, as on the screen:
// the share of one core the program takes. Argument 0: no camera, the
// picture the clipboard holds (640 x 480, unchanging); 1: a 640 x 480
// camera with a new frame at every tick (the form's share: its live
// preview, which lies over the still box, is the camera library's to show).
void GraticuleCpu(benchmark::State &state)
{
    HeldClipboard clipboard;
    clipboard.held = QImage(640, 480, QImage::Format_RGB32);
    clipboard.held.fill(Qt::gray);
    platform::Services services = platform::services();
    services.clipboard = &clipboard;
    services.video = [] { return std::make_unique<BusyCamera>(QSize(640, 480)); };
    const platform::ScopedServices use(services);
    const bool camera = state.range(0) == 1;
    bench_cpu::formShare(
        state, QStringLiteral("WebCam"),
        [camera](ui::Form *form) {
            auto *webCam = static_cast<WebCam *>(form);
            webCam->showGratClicked();
            if (camera)
                webCam->cmdStartClicked();
        },
        1300); // past the camera's start
}
BENCHMARK(GraticuleCpu)->Arg(0)->Arg(1)->Apply(bench_cpu::asShareOfACore);

// The pitch circle form for three seconds with nothing typed: its timer
// looks at the inputs twice a second.
void PcdCpu(benchmark::State &state)
{
    bench_cpu::formShare(state, QStringLiteral("PCD"));
}
BENCHMARK(PcdCpu)->Apply(bench_cpu::asShareOfACore);

// A bare window ticking at the counter's pace (10 ms) and the camera's
// (40 ms), repainting nothing or one pixel a tick: what ticking and showing
// a frame cost by themselves, to read the shares above against.
BENCHMARK(bench_cpu::RepaintFloorCpu)
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({40, 1})
    ->Apply(bench_cpu::asShareOfACore);

// A large picture put on the clipboard: the first tick after the change
// makes it fit the boxes.
void GraticuleFirstTickOverANewLargePicture(benchmark::State &state)
{
    HeldClipboard clipboard;
    QImage big(8000, 6000, QImage::Format_RGB32);
    big.fill(Qt::gray);
    platform::Services services = platform::services();
    services.clipboard = &clipboard;
    services.video = [] { return std::make_unique<BusyCamera>(QSize(8, 8)); };
    const platform::ScopedServices use(services);
    auto *form = static_cast<WebCam *>(ui::Show(QStringLiteral("WebCam")));
    form->showGratClicked();
    form->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        clipboard.held = big.copy(); // a new picture each time
        state.ResumeTiming();
        form->timer1Tick();
    }
    ui::Unload(form);
    QCoreApplication::processEvents();
}
BENCHMARK(GraticuleFirstTickOverANewLargePicture)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the real camera service does once per new frame it is asked for.
void CameraFrameToPicture(benchmark::State &state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const auto pixelFormat =
        state.range(2) == 0 ? QVideoFrameFormat::Format_NV12 : QVideoFrameFormat::Format_YUYV;
    for (auto _ : state) {
        // A new frame each time: a frame keeps the picture made from it.
        state.PauseTiming();
        QVideoFrame frame(QVideoFrameFormat(size, pixelFormat));
        if (!frame.map(QVideoFrame::WriteOnly)) {
            state.SkipWithError("cannot map a video frame");
            return;
        }
        for (int p = 0; p < frame.planeCount(); ++p)
            std::memset(frame.bits(p), 0x80, size_t(frame.mappedBytes(p)));
        frame.unmap();
        state.ResumeTiming();
        QImage image = frame.toImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(CameraFrameToPicture)
    ->Args({640, 480, 0})
    ->Args({640, 480, 1})
    ->Args({1280, 720, 0})
    ->Args({1920, 1080, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // On the display when there is one (bench/run uses Xvfb), else offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    menu::beforeApplication(); // as the program does: the frames' pictures are made alike
    QApplication app(argc, argv);
    menu::registerForms();
    QTemporaryDir folder; // the forms' settings files go here, not beside the program
    platform::Services services = platform::services();
    services.programFolder = folder.path();
    const platform::ScopedServices use(services);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
