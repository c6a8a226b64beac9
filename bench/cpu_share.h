// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The share of one core the program takes while its event loop runs: what
// the benchmarks of the forms that tick or animate report as cpu_percent.

#include "ui/form.h"
#include "ui/navigation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <functional>
#include <sys/resource.h>

namespace bench_cpu
{

// CPU time the process has used, user and system, in seconds.
inline double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec +
           u.ru_stime.tv_usec / 1e6;
}

// Runs the event loop for ms milliseconds, measuring nothing: a form just
// shown paints itself whole and starts its timers before it settles into
// what is measured.
inline void settle(int ms = 300)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop for ms milliseconds, sets the iteration's time to it
// and the counter cpu_percent to the CPU share; returns the seconds run.
inline double runEventLoopFor(benchmark::State &state, int ms)
{
    QElapsedTimer wall;
    const double cpu0 = cpuSeconds();
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = wall.nsecsElapsed() / 1e9;
    state.SetIterationTime(seconds);
    state.counters["cpu_percent"] = 100.0 * (cpuSeconds() - cpu0) / seconds;
    return seconds;
}

// How a CPU-share benchmark runs (BENCHMARK(...)->Apply(asShareOfACore)):
// one timed run an iteration, repeated three times and reported by its
// aggregates, of which bench/run reads the median.
inline void asShareOfACore(benchmark::internal::Benchmark *b)
{
    b->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseManualTime()->Unit(
        benchmark::kMillisecond);
}

// A form's share of a core: shows it, lets `start` set it going, lets it
// settle for settleMs, measures three seconds, gives it to `done` (for its
// figures) and unloads it.
inline void formShare(benchmark::State &state, const QString &name,
                      const std::function<void(ui::Form *)> &start = {}, int settleMs = 300,
                      const std::function<void(ui::Form *)> &done = {})
{
    for (auto _ : state) {
        ui::Form *form = ui::Show(name);
        if (start)
            start(form);
        settle(settleMs);
        runEventLoopFor(state, 3000);
        if (done)
            done(form);
        ui::Unload(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What ticking costs by itself on this machine and display, to read the
// forms' shares against: a bare window of a form's size whose timer ticks
// every range(0) ms and, when range(1) is 1, repaints one pixel each tick
// (the least a frame can show: a paint event and the window's flush to the
// display). Register with ->Args({interval, 0 or 1})->Apply(asShareOfACore).
inline void RepaintFloorCpu(benchmark::State &state)
{
    const bool repaint = state.range(1) == 1;
    QWidget window;
    window.resize(760, 542);
    window.show();
    QTimer timer;
    timer.setInterval(int(state.range(0)));
    QObject::connect(&timer, &QTimer::timeout, &window, [&window, repaint] {
        if (repaint)
            window.update(10, 10, 1, 1);
    });
    for (auto _ : state) {
        timer.start();
        settle();
        runEventLoopFor(state, 3000);
        timer.stop();
    }
}

} // namespace bench_cpu
