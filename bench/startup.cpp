// SPDX-License-Identifier: GPL-3.0-or-later
// Time from process start to the main menu painted (and left), through the
// program's own start (menu::startProgram, what main() runs), against a bare
// Qt Widgets program showing an empty window of the same size.
//   bench_startup              runs the comparison, on the display when there
//                              is one (xvfb-run -a bench_startup), else offscreen
//   bench_startup --child      starts like the program, leaves after the menu's first paint
// Each figure runs from the moment the program is started to its window
// painted (see painted_clock.h).
#include "painted_clock.h"
#include "parent_or_child.h"

#include "menu/program.h"
#include "ui/form.h"
#include "ui/navigation.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace
{

int gArgc = 0;
char **gArgv = nullptr;

class QuitOnFirstPaint : public QObject
{
  public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Painted once the paint event has been handled.
            QTimer::singleShot(0, qApp, [] {
                bench_clock::reportPainted(gArgc, gArgv);
                ui::quitProgram();
            });
        }
        return false;
    }

  private:
    bool done_ = false;
};

int runChild(int argc, char **argv)
{
    gArgc = argc;
    gArgv = argv;
    menu::beforeApplication();
    QApplication app(argc, argv);
    menu::startProgram();
    QuitOnFirstPaint watch;
    ui::Find(QStringLiteral("StartUp"))->installEventFilter(&watch);
    return app.exec();
}

std::string self;

// Starts the program and waits for it to end; the time from its start to its
// window painted, in nanoseconds, or -1 when it did not say or end cleanly.
long long timeToPainted(const std::vector<std::string> &args)
{
    const std::string report = std::filesystem::temp_directory_path() / "chipforge-bench-painted";
    std::remove(report.c_str());
    std::vector<std::string> all = args;
    all.push_back("--since=" + std::to_string(bench_clock::nowNs()));
    all.push_back("--report=" + report);
    std::vector<char *> argv;
    for (auto &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    long long ns = -1;
    if (FILE *f = std::fopen(report.c_str(), "r")) {
        if (std::fscanf(f, "%lld", &ns) != 1)
            ns = -1;
        std::fclose(f);
    }
    return ns;
}

std::vector<std::string> menuArgs()
{
    return {self, "--child"};
}
std::vector<std::string> bareArgs()
{
    return {(std::filesystem::path(self).parent_path() / "bench_startup_baseline").string()};
}

void timeOne(benchmark::State &state, const std::vector<std::string> &args)
{
    for (auto _ : state) {
        const long long ns = timeToPainted(args);
        if (ns < 0) {
            state.SkipWithError("the program did not report its first paint");
            return;
        }
        state.SetIterationTime(ns / 1e9);
    }
}

void MenuStartup(benchmark::State &state)
{
    timeOne(state, menuArgs());
}
void MinimalQtStartup(benchmark::State &state)
{
    timeOne(state, bareArgs());
}

// The two one after the other, run by run, so a busy moment of the machine
// falls on both. The figure to read is the median of the pairs' ratios: a
// pair on which the machine stalled one of the two is an outlier there, where
// it would sway a ratio of sums (which is shown beside it, as ratio_of_sums).
void PairedStartup(benchmark::State &state)
{
    double menu = 0, bare = 0;
    std::vector<double> ratios, menus, bares;
    for (auto _ : state) {
        const long long b = timeToPainted(bareArgs());
        const long long m = timeToPainted(menuArgs());
        if (b <= 0 || m < 0) {
            state.SkipWithError("a program did not report its first paint");
            return;
        }
        bare += b / 1e6;
        menu += m / 1e6;
        ratios.push_back(double(m) / double(b));
        menus.push_back(m / 1e6);
        bares.push_back(b / 1e6);
        state.SetIterationTime(m / 1e9);
    }
    const double n = static_cast<double>(state.iterations());
    const auto median = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        const std::size_t half = v.size() / 2;
        return v.size() % 2 == 1 ? v[half] : (v[half - 1] + v[half]) / 2;
    };
    state.counters["menu_ms"] = menu / n;
    state.counters["bare_ms"] = bare / n;
    state.counters["menu_median_ms"] = median(menus);
    state.counters["bare_median_ms"] = median(bares);
    state.counters["ratio_of_sums"] = bare > 0 ? menu / bare : 0;
    state.counters["ratio"] = median(ratios);
}

BENCHMARK(MinimalQtStartup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(MenuStartup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(PairedStartup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    return bench_child::parentOrChild(argc, argv, runChild, self);
}
