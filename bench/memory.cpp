// SPDX-License-Identifier: GPL-3.0-or-later
// The program's memory as the system counts it (resident set): at start,
// after opening and hiding every form once, and the growth over five rounds
// of opening every form and leaving it by its Quit; at 96 dpi and at 200 %.
//   bench_memory            runs both scales, on the display when there is
//                           one (xvfb-run -a bench_memory), else offscreen
//   bench_memory --child    one run at the QT_SCALE_FACTOR it is given; prints
//                           "<figure> <megabytes>" lines
#include "menu/form_list.h"
#include "menu/program.h"
#include "parent_or_child.h"
#include "platform/services.h"
#include "ui/fonts.h"
#include "ui/form.h"
#include "ui/navigation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace
{

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Runs the event loop for a while: forms paint, timers tick, hidden windows
// give back what they hold.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        // Forms left by their Quit are deleted as the program's event loop
        // deletes them.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A message is noted and the run goes on, as a user who reads it would.
class QuietMessages : public platform::MessageBoxes
{
  public:
    void inform(QWidget *, const QString &, const QString &) override {}
};

int runChild(int argc, char **argv)
{
    menu::beforeApplication(); // as the program starts
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QuietMessages quiet;
    // The forms' data and settings files go to a folder of the run, not
    // beside the benchmark.
    QTemporaryDir folder;
    platform::Services services;
    services.messages = &quiet;
    services.programFolder = folder.path();
    const platform::ScopedServices inPlace(services);
    ui::useProgramFont();
    menu::registerForms();
    ui::Show(QStringLiteral("StartUp"));
    settle(300);
    std::printf("start %.1f\n", residentMegabytes());
    QStringList forms = ui::registeredForms();
    forms.removeAll(QStringLiteral("StartUp"));
    for (const QString &name : forms) {
        ui::Show(name);
        settle(40);
        ui::Hide(name);
    }
    ui::Show(QStringLiteral("StartUp"));
    settle(300);
    std::printf("hidden %.1f\n", residentMegabytes());
    auto round = [&] {
        for (const QString &name : forms) {
            if (ui::Form *f = ui::Show(name)) {
                settle(20);
                f->quit();
            }
            settle(10);
        }
        ui::Show(QStringLiteral("StartUp"));
        settle(200);
    };
    round();
    const double before = residentMegabytes();
    for (int i = 0; i < 5; ++i)
        round();
    std::printf("growth %.1f\n", residentMegabytes() - before);
    std::fflush(stdout);
    ui::quitProgram();
    return app.exec();
}

std::string self;

std::map<std::string, double> childFigures(const char *scale)
{
    std::map<std::string, double> figures;
    const std::string command = "QT_SCALE_FACTOR=" + std::string(scale) + " '" + self + "' --child";
    FILE *out = popen(command.c_str(), "r");
    if (!out)
        return figures;
    char name[32];
    double value = 0;
    while (std::fscanf(out, "%31s %lf", name, &value) == 2)
        figures[name] = value;
    pclose(out);
    return figures;
}

void Memory(benchmark::State &state, const char *scale)
{
    std::map<std::string, double> figures;
    for (auto _ : state)
        figures = childFigures(scale);
    if (figures.size() != 3) {
        state.SkipWithError("the program did not report its memory");
        return;
    }
    state.counters["start_mb"] = figures["start"];
    state.counters["hidden_mb"] = figures["hidden"];
    state.counters["growth_mb"] = figures["growth"];
}

BENCHMARK_CAPTURE(Memory, at96dpi, "1")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Memory, at200percent, "2")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench_child::parentOrChild(argc, argv, runChild, self);
}
