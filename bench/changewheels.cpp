// SPDX-License-Identifier: GPL-3.0-or-later
// The changewheel search on the default gear set and on the full set of 159
// wheels (three of each size), beside the plain nested loops on the default
// set for comparison; and the search for the 20 best trains that the
// any-pitch form runs, for worms (pitches with pi in them) and threads.

#include "core/threads/changewheels.h"
#include "../tests/core/threads/gear_sets.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Module1;
using testing_support::defaultGearSet;
using testing_support::fullGearSet;
using testing_support::trainsByLoops;

namespace
{

// The feed per revolution for the finish form's opening values (0.5 mm nose
// radius, 40 micrometres peak to valley), in inches: about 0.392 mm.
double OpeningFeedInch()
{
    const double r = 0.5, h = 0.04;
    return 2 * std::sqrt(h * (2 * r - h)) / 25.4;
}

// 8 TPI leadscrew, fixed 25-tooth driver.
ChangewheelQuery Lathe(std::vector<std::int16_t> set, double target, double tolerance,
                       bool fixedDriver = true)
{
    return {std::move(set), 1.0 / 8, fixedDriver, 25, target, tolerance};
}

// The same lathe, asking for the 20 best different trains.
ChangewheelQuery Best(ChangewheelQuery q)
{
    q.BestFirst = true;
    return q;
}

void Run(benchmark::State &state, const ChangewheelQuery &q)
{
    std::size_t rows = 0;
    bool four = false;
    for (auto _ : state) {
        const auto r = FindChangewheels(q);
        rows = r.Solutions.size();
        four = r.FourGearTrain;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["trains"] = static_cast<double>(rows);
    state.counters["six_gear"] = rows && !four;
}

// The nested loops over every combination, as the search must answer them,
// up to the 20th train.
std::size_t NestedLoops(const ChangewheelQuery &q)
{
    std::size_t rows = 0;
    trainsByLoops(q, [&rows](const auto &, double) { return ++rows < 20; });
    return rows;
}

void RunLoops(benchmark::State &state, const ChangewheelQuery &q)
{
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = NestedLoops(q);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["trains"] = static_cast<double>(rows);
}

// Thread pitches in inches, cut within 0.02 %.
constexpr double Tpi20 = 1.0 / 20, Tpi11 = 1.0 / 11, Tpi26 = 1.0 / 26;
constexpr double Mm1 = 1.0 / 25.4, Mm1_25 = 1.25 / 25.4, Mm0_7 = 0.7 / 25.4;
// Found by sweeping targets over the full set: within 0.02 %, no train for a
// target inside the range the wheels span (free driver), and a target that
// only six-gear trains reach (fixed driver); and the slowest target found
// with a tolerance far tighter than the forms use (no train).
constexpr double FullSetNoTrain = 0.0014382560066862463;
constexpr double FullSetSixGearOnly = 0.23139527876100874;
constexpr double FullSetTightNoTrain = 0.14721857698064103;
// Worms: module 1.5 (pi x 1.5 mm) and 10 DP (pi / 10 inch), and a two-start
// module 2.5 worm.
constexpr double Pi = 3.14159265358979323846;
constexpr double Module1_5 = Pi * 1.5 / 25.4, Dp10 = Pi / 10,
                 Module2_5TwoStarts = 2 * Pi * 2.5 / 25.4;

} // namespace

BENCHMARK_CAPTURE(Run, default_feed, Lathe(defaultGearSet(), OpeningFeedInch(), 10))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, default_20tpi, Lathe(defaultGearSet(), Tpi20, 0.02))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, default_11tpi, Lathe(defaultGearSet(), Tpi11, 0.02))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, default_26tpi, Lathe(defaultGearSet(), Tpi26, 0.02))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, default_1mm, Lathe(defaultGearSet(), Mm1, 0.02))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, default_1_25mm, Lathe(defaultGearSet(), Mm1_25, 0.02))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, default_0_7mm, Lathe(defaultGearSet(), Mm0_7, 0.02))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(Run, full_feed, Lathe(fullGearSet(), OpeningFeedInch(), 10))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, full_20tpi, Lathe(fullGearSet(), Tpi20, 0.02))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, full_1_25mm_free_driver, Lathe(fullGearSet(), Mm1_25, 0.02, false))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, full_six_gear_only, Lathe(fullGearSet(), FullSetSixGearOnly, 0.02))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, full_unreachable_beyond, Lathe(fullGearSet(), 100.0, 0.02))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, full_unreachable_inside, Lathe(fullGearSet(), FullSetNoTrain, 0.02, false))
    ->Unit(benchmark::kMicrosecond);
// The case name is stringified token by token: keep the formatter from
// spacing out its "1e-7".
// clang-format off
BENCHMARK_CAPTURE(Run, full_unreachable_1e-7_percent,
                  Lathe(fullGearSet(), FullSetTightNoTrain, 1e-7, false))
    ->Unit(benchmark::kMicrosecond);
// clang-format on

BENCHMARK_CAPTURE(Run, best_default_module_1_5, Best(Lathe(defaultGearSet(), Module1_5, 0.02)))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, best_full_module_1_5, Best(Lathe(fullGearSet(), Module1_5, 0.02)))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, best_full_module_1_5_free_driver,
                  Best(Lathe(fullGearSet(), Module1_5, 0.02, false)))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, best_full_10dp, Best(Lathe(fullGearSet(), Dp10, 0.02)))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, best_full_module_2_5_two_starts,
                  Best(Lathe(fullGearSet(), Module2_5TwoStarts, 0.02, false)))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, best_full_20tpi, Best(Lathe(fullGearSet(), Tpi20, 0.02)))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, best_full_1_25mm_free_driver,
                  Best(Lathe(fullGearSet(), Mm1_25, 0.02, false)))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, best_full_feed_10_percent, Best(Lathe(fullGearSet(), OpeningFeedInch(), 10)))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, best_full_six_gear_only,
                  Best(Lathe(fullGearSet(), FullSetSixGearOnly, 0.02)))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(RunLoops, loops_default_feed, Lathe(defaultGearSet(), OpeningFeedInch(), 10))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunLoops, loops_default_20tpi, Lathe(defaultGearSet(), Tpi20, 0.02))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunLoops, loops_default_11tpi, Lathe(defaultGearSet(), Tpi11, 0.02))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunLoops, loops_default_0_7mm, Lathe(defaultGearSet(), Mm0_7, 0.02))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunLoops, loops_default_unreachable, Lathe(defaultGearSet(), 100.0, 0.02))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
