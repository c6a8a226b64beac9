// SPDX-License-Identifier: GPL-3.0-or-later
// What the RPM indicator costs.
//   TachoTick/<signal>   one measurement tick of the form: both channels
//                        scanned, both traces drawn, both readouts written
//                        (the tick runs every 80 ms)
//   CaptureCpu           share of one core taken by capturing alone, over 3 s
//                        of real sound from a private PulseAudio server
//   MeasuringCpu         the same with the form shown and ticking
//   IdleCpu              the same event loop with nothing running, to compare
// The CPU figures are in the counter cpu_percent (process CPU time over wall
// time, all threads). They need pulseaudio, pactl, paplay and sox.
#include "forms/instruments/Tacho.h"
#include "../tests/support/private_pulse.h"
#include "cpu_share.h"
#include "forms/instruments/sound_capture.h"
#include "menu/form_list.h"
#include "menu/program.h"
#include "platform/audio_capture.h"
#include "platform/services.h"
#include "ui/navigation.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace
{

QByteArray stereo(const std::function<int(int)> &left, const std::function<int(int)> &right)
{
    QByteArray data(77536, '\0');
    auto *p = reinterpret_cast<uchar *>(data.data());
    for (int frame = 0; frame * 4 < data.size(); ++frame) {
        qToLittleEndian<qint16>(qint16(left(frame)), p + frame * 4);
        qToLittleEndian<qint16>(qint16(right(frame)), p + frame * 4 + 2);
    }
    return data;
}

std::function<int(int)> square(int period)
{
    return [period](int f) { return (f + 7) % period < period / 2 ? 30000 : -30000; };
}

class FixedBlock : public platform::AudioCapture
{
  public:
    explicit FixedBlock(QByteArray block) : block_(std::move(block)) {}
    QString start(qsizetype) override { return {}; }
    void stop() override {}
    QByteArray latestBlock() const override { return block_; }
    QString failure() const override { return {}; }

  private:
    QByteArray block_;
};

class SilentMessages : public platform::MessageBoxes
{
  public:
    QStringList texts;
    void inform(QWidget *, const QString &, const QString &text) override { texts << text; }
};

QByteArray blockFor(int which)
{
    switch (which) {
    case 0: // 100 Hz on both inputs: two periods of 441 frames traced
        return stereo(square(441), square(441));
    case 1: // 5 Hz: a trace of about 11,000 samples on each channel
        return stereo(square(8820), square(8820));
    case 2: // noise around zero: crossings everywhere
        return stereo([](int f) { return int((f * 7919) % 2001) - 1000; },
                      [](int f) { return int((f * 104729) % 2001) - 1000; });
    default: // silence
        return stereo([](int) { return 0; }, [](int) { return 0; });
    }
}

void TachoTick(benchmark::State &state)
{
    QTemporaryDir dir;
    SilentMessages messages;
    const QByteArray block = blockFor(int(state.range(0)));
    platform::Services services = platform::services();
    services.programFolder = dir.path();
    services.messages = &messages;
    services.audio = [&block] { return std::make_unique<FixedBlock>(block); };
    const platform::ScopedServices use(services);
    auto *form = static_cast<Tacho *>(ui::Show(QStringLiteral("Tacho")));
    form->findChild<QTimer *>(QStringLiteral("Timer1"))->stop(); // ticks run only here
    for (int i = 0; i < 10 && !Module2::soundCapture().Capturing; ++i)
        QCoreApplication::processEvents(); // the input opens once the form is shown
    for (auto _ : state)
        form->timer1Tick();
    state.SetLabel(form->findChild<QLabel *>(QStringLiteral("Label1"))->text().toStdString());
    ui::Unload(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

testing_support::PrivatePulse *pulse = nullptr;
QString pulseProblem;

bool soundReady(benchmark::State &state)
{
    if (!pulse) {
        static testing_support::PrivatePulse server;
        static QTemporaryDir wavDir;
        pulse = &server;
        const QString wav = wavDir.filePath(QStringLiteral("tone.wav"));
        if (!server.start(QStringLiteral("chipforge_bench")) ||
            !server.makeSquareWave(wav, 100, 60) || !server.play(wav))
            pulseProblem = server.why();
    }
    if (!pulseProblem.isEmpty())
        state.SkipWithError(pulseProblem.toStdString().c_str());
    return pulseProblem.isEmpty();
}

void CaptureCpu(benchmark::State &state)
{
    if (!soundReady(state))
        return;
    for (auto _ : state) {
        const std::unique_ptr<platform::AudioCapture> made = platform::createAudioCapture();
        platform::AudioCapture &capture = *made;
        const QString error = capture.start(77536);
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        bench_cpu::runEventLoopFor(state, 3000);
        if (capture.latestBlock().size() != 77536)
            state.SkipWithError("no block was captured");
    }
}

void MeasuringCpu(benchmark::State &state)
{
    if (!soundReady(state))
        return;
    QTemporaryDir dir;
    SilentMessages messages;
    platform::Services services = platform::services();
    services.programFolder = dir.path();
    services.messages = &messages;
    const platform::ScopedServices use(services);
    bench_cpu::formShare(state, QStringLiteral("Tacho"), {}, 300, [&](ui::Form *form) {
        state.SetLabel(form->findChild<QLabel *>(QStringLiteral("Label1"))->text().toStdString() +
                       " rpm");
        if (!messages.texts.isEmpty())
            state.SkipWithError(messages.texts.first().toStdString().c_str());
    });
}

void IdleCpu(benchmark::State &state)
{
    for (auto _ : state)
        bench_cpu::runEventLoopFor(state, 3000);
}

BENCHMARK(TachoTick)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CaptureCpu)->Apply(bench_cpu::asShareOfACore);
BENCHMARK(MeasuringCpu)->Apply(bench_cpu::asShareOfACore);

} // namespace

int main(int argc, char **argv)
{
    // On the display when there is one (bench/run uses Xvfb), else offscreen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    menu::beforeApplication(); // as the program starts
    QApplication app(argc, argv);
    menu::registerForms();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (pulse)
        pulse->stop();
    return 0;
}
