// SPDX-License-Identifier: GPL-3.0-or-later
// What the spring animation costs.
//   SpringTick/<kind>      one tick of the form with nothing typed: the
//                          animation moves on and the spring is painted
//                          (0 coil, 1 leaf, 2 disc, 3 torsion)
//   SpringPicture/<kind>   the core's stroke list of one frame alone, for
//                          the form's default spring of each kind
//   SpringRecalculate      one tick after a typed change: figures worked
//                          again, labels written, the spring painted
//   AnimatingCpu/<kind>    share of one core taken while the form animates
//                          on its own timer for 3 s, in the counter
//                          cpu_percent (process CPU time over wall time),
//                          with the timer's ticks and the frames painted a
//                          second in ticks_per_second and frames_per_second
//   RepaintFloorCpu/33/<0|1>  the same for a bare window ticking at the
//                          animation's pace, repainting nothing (0) or one
//                          pixel (1) a tick: what ticking and showing a
//                          frame cost by themselves
#include "forms/springs/Springs.h"
#include "cpu_share.h"
#include "menu/form_list.h"
#include "menu/program.h"
#include "platform/services.h"
#include "ui/navigation.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace
{

// The form, shown (on the display when there is one), with the spring kind chosen.
class OpenForm
{
  public:
    explicit OpenForm(int kind)
    {
        services_ = platform::services();
        services_.programFolder = dir_.path();
        use_.emplace(services_);
        form_ = static_cast<Springs *>(ui::Show(QStringLiteral("Springs")));
        QRadioButton *kinds[] = {form_->findChild<QRadioButton *>(QStringLiteral("Option3")),
                                 form_->findChild<QRadioButton *>(QStringLiteral("Option4")),
                                 form_->findChild<QRadioButton *>(QStringLiteral("Option5")),
                                 form_->findChild<QRadioButton *>(QStringLiteral("Option6"))};
        kinds[kind]->setChecked(true);
        form_->timer1Tick();
        QCoreApplication::processEvents();
    }
    ~OpenForm()
    {
        ui::Unload(form_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Springs *operator->() const { return form_; }
    Springs *form() const { return form_; }

  private:
    QTemporaryDir dir_;
    platform::Services services_;
    std::optional<platform::ScopedServices> use_;
    Springs *form_ = nullptr;
};

void SpringTick(benchmark::State &state)
{
    OpenForm form(int(state.range(0)));
    form->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    for (auto _ : state) {
        form->timer1Tick();
        QCoreApplication::processEvents(); // the repaint of the drawing area
    }
}

void SpringPicture(benchmark::State &state)
{
    // Springs of about the sizes the form opens on (the coil and the torsion
    // spring of 17 SWG wire, 10 mm inside, 8 coils); the sheet is the form.
    const springs::Sheet sheet{760 * 15, 542 * 15};
    const springs::CoilShape coil{1.422, 11.422, 12.844, 8, 10.7};
    const springs::LeafShape leaf{500, 6, 4, 40};
    const springs::DiscShape disc{40, 20.4, 2.25, 1.5, 6, 0.5};
    const springs::TorsionShape torsion{1.422, 11.422, 12.844, 8, 240};
    double phase = 0;
    for (auto _ : state) {
        phase = phase >= 100 ? 0 : phase + 2;
        drawing::Strokes picture;
        switch (state.range(0)) {
        case 0:
            picture = springs::coilPicture(coil, phase, sheet);
            break;
        case 1:
            picture = springs::leafPicture(leaf, phase, sheet);
            break;
        case 2:
            picture = springs::discPicture(disc, phase, sheet);
            break;
        default:
            picture = springs::torsionPicture(torsion, phase, sheet);
            break;
        }
        benchmark::DoNotOptimize(picture.data());
    }
}

void SpringRecalculate(benchmark::State &state)
{
    OpenForm form(0);
    form->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    int i = 0;
    for (auto _ : state) {
        form->findChild<QLineEdit *>(QStringLiteral("Text2"))
            ->setText(QString::number(30 + (++i % 20)));
        form->timer1Tick();
        QCoreApplication::processEvents();
    }
}

// Counts the paint events a widget receives: the frames shown.
class PaintCount : public QObject
{
  public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void AnimatingCpu(benchmark::State &state)
{
    OpenForm form(int(state.range(0)));
    int ticks = 0;
    QObject::connect(form->findChild<QTimer *>(QStringLiteral("Timer1")), &QTimer::timeout,
                     [&ticks] { ++ticks; });
    PaintCount frames;
    form->installEventFilter(&frames);
    for (auto _ : state) {
        form->findChild<QTimer *>(QStringLiteral("Timer1"))->start();
        bench_cpu::settle();
        ticks = 0;
        frames.paints = 0;
        const double phase = form->animationPhase();
        const double seconds = bench_cpu::runEventLoopFor(state, 3000);
        state.counters["ticks_per_second"] = ticks / seconds;
        state.counters["frames_per_second"] = frames.paints / seconds;
        if (form->animationPhase() == phase)
            state.SkipWithError("the animation did not move");
    }
}

BENCHMARK(SpringTick)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpringPicture)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpringRecalculate)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimatingCpu)->Arg(0)->Arg(3)->Apply(bench_cpu::asShareOfACore);
BENCHMARK(bench_cpu::RepaintFloorCpu)
    ->Args({Springs::kTickMs, 0})
    ->Args({Springs::kTickMs, 1})
    ->Apply(bench_cpu::asShareOfACore);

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
    return 0;
}
