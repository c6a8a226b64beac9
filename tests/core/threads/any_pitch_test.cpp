// SPDX-License-Identifier: GPL-3.0-or-later
// Screwcutting any pitch: pitches typed four ways, and the search for the
// best trains against every train the nested loops find.
#include "core/threads/any_pitch.h"
#include "gear_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

using namespace Module1;
using namespace threads;
using namespace testing_support;

namespace
{

using Teeth = std::array<std::int16_t, 6>;
constexpr double Pi = std::numbers::pi;

// Every train of the nested loops over the positions (four-gear trains, or
// six-gear trains with the clash rule when there is no four-gear train),
// each different train once, as first found, then the 20 with the smallest
// errors, equal errors in the order found.
struct BestAnswer {
    bool fourGear = false;
    std::vector<ChangewheelTrain> rows;
};

BestAnswer BestByLoops(const ChangewheelQuery &q)
{
    const double T = q.TargetInch;
    std::vector<ChangewheelTrain> all;
    BestAnswer out;
    out.fourGear = trainsByLoops(q, [&](const Teeth &t, double R) {
        for (const auto &r : all)
            if (r.Teeth == t)
                return true;
        all.push_back({t, std::abs(R - T) * 100 / T});
        return true;
    });
    std::stable_sort(all.begin(), all.end(),
                     [](const auto &x, const auto &y) { return x.ErrorPercent < y.ErrorPercent; });
    if (all.size() > 20)
        all.resize(20);
    out.rows = all;
    return out;
}

ChangewheelQuery Best(std::vector<std::int16_t> set, double target, double tolerance,
                      bool fixed = true, int driver = 25, double leadscrew = 0.125)
{
    ChangewheelQuery q{std::move(set), leadscrew, fixed, driver, target, tolerance};
    q.BestFirst = true;
    return q;
}

} // namespace

TEST(AnyPitch, PitchesTypedFourWays)
{
    EXPECT_DOUBLE_EQ(pitchInchOf(1.5, PitchUnit::Mm), 1.5 / 25.4);
    EXPECT_DOUBLE_EQ(pitchInchOf(20, PitchUnit::Tpi), 0.05);
    // A module 1.5 worm: its axial pitch is pi x 1.5 mm; a 10 DP worm's is
    // pi / 10 inch.
    EXPECT_DOUBLE_EQ(pitchInchOf(1.5, PitchUnit::Module), Pi * 1.5 / 25.4);
    EXPECT_DOUBLE_EQ(pitchInchOf(10, PitchUnit::DiametralPitch), Pi / 10);
    EXPECT_DOUBLE_EQ(pitchInchOf(-20, PitchUnit::Tpi), 0.05) << "the magnitude";
    EXPECT_EQ(pitchInchOf(0, PitchUnit::Tpi), 0);
    EXPECT_EQ(pitchInchOf(0, PitchUnit::DiametralPitch), 0);
    for (PitchUnit u :
         {PitchUnit::Mm, PitchUnit::Tpi, PitchUnit::Module, PitchUnit::DiametralPitch}) {
        EXPECT_NEAR(pitchFigureIn(pitchInchOf(2.5, u), u), 2.5, 1e-12);
    }

    AnyPitchRequest r;
    r.Figure = 2;
    r.Unit = PitchUnit::Module;
    r.Starts = 3;
    EXPECT_DOUBLE_EQ(r.leadInch(), 3 * Pi * 2 / 25.4);

    EXPECT_EQ(readStarts(1), 1);
    EXPECT_EQ(readStarts(-2.9), 2);
    EXPECT_EQ(readStarts(999), 999);
    EXPECT_FALSE(readStarts(0));
    EXPECT_FALSE(readStarts(0.5));
    EXPECT_FALSE(readStarts(1000));
    EXPECT_FALSE(readStarts(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(readStarts(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(readTolerance(0.02), 0.02);
    EXPECT_EQ(readTolerance(-1), 1);
    EXPECT_FALSE(readTolerance(0));
    EXPECT_FALSE(readTolerance(std::numeric_limits<double>::infinity()));
}

// The default wheels (fixed 25 driver, 8 TPI leadscrew) have no four-gear
// train for a module 1.5 worm within 0.02 %; six-gear trains of the wheels
// 25 x 75 x 38 / (60 x 40 x 20) on the 3.175 mm leadscrew cut 4.712890625
// mm, module 1.5 with 3.141927 for pi, 0.0106 % long.
TEST(AnyPitch, ModuleOneAndAHalfOnTheDefaultWheels)
{
    const double lead = Pi * 1.5 / 25.4;
    const auto q = Best(defaultGearSet(), lead, 0.02);
    const auto got = FindChangewheels(q);
    const auto want = BestByLoops(q);
    EXPECT_FALSE(got.FourGearTrain);
    ASSERT_EQ(got.Solutions, want.rows);
    ASSERT_EQ(got.Solutions.size(), 8u) << "eight different trains, one ratio";
    for (const auto &t : got.Solutions) {
        const double cut = leadOfTrain(t, 0.125);
        EXPECT_NEAR(cut * 25.4, 25.0 * 38 * 75 / (60 * 40 * 20) * 3.175, 1e-12);
        EXPECT_NEAR((cut - lead) / lead * 100, 0.0106, 0.00005);
    }

    AnyPitchRequest r;
    r.Figure = 1.5;
    r.Unit = PitchUnit::Module;
    const QStringList lines = anyPitchText(r, 0.125, got).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("Pitch wanted: module 1.5 = 4.71239 mm, 0.185527 in"));
    EXPECT_EQ(lines[1], QStringLiteral("Six-gear trains (with clash avoidance) within 0.02 %, the "
                                       "nearest first:"));
    EXPECT_TRUE(lines[6].endsWith(QStringLiteral("4.71289   0.185547    1.50016   +0.0106")))
        << lines[6].toStdString();
}

TEST(AnyPitch, ExactPitchesAndTheirText)
{
    // 20 TPI: exact trains; the 20 kept are all exact, so the search ends
    // without walking the rest.
    const auto twenty = FindChangewheels(Best(fullGearSet(), 0.05, 0.02));
    ASSERT_EQ(twenty.Solutions.size(), 20u);
    EXPECT_TRUE(twenty.FourGearTrain);
    for (const auto &t : twenty.Solutions)
        EXPECT_LT(t.ErrorPercent, 1e-12);

    // 1 mm, two starts: a lead of 2 mm; every train is different.
    AnyPitchRequest r;
    r.Figure = 1;
    r.Starts = 2;
    const auto q = Best(defaultGearSet(), r.leadInch(), 0.02);
    const auto got = FindChangewheels(q);
    EXPECT_EQ(got.Solutions, BestByLoops(q).rows);
    for (std::size_t i = 0; i < got.Solutions.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(got.Solutions[i].Teeth, got.Solutions[j].Teeth);
    const QString text = anyPitchText(r, 0.125, got);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Pitch wanted: 1 mm, 0.039370 in\r\n2 starts: the "
                                               "lead is 2.00000 mm, 0.078740 in\r\n")))
        << text.toStdString();
    // 25 / 25 x 50 / 25 x 40 / 127 x 3.175 mm = 2 mm: the pitch is 1 mm.
    EXPECT_TRUE(text.contains(QStringLiteral("    25      25     50      25     40     127    "
                                             "1.00000   0.039370    0.0000\r\n")))
        << text.toStdString();
    // Single-start, four-gear trains: the second stud carries an idler.
    r.Starts = 1;
    const QString one =
        anyPitchText(r, 0.125, FindChangewheels(Best(defaultGearSet(), r.leadInch(), 0.02)));
    EXPECT_TRUE(one.contains(QStringLiteral("    25      25     40      any idler     127    "
                                            "1.00000   0.039370    0.0000\r\n")))
        << one.toStdString();

    // No train: the text says so, with the tolerance.
    const auto none = FindChangewheels(Best(defaultGearSet(), 10, 0.02));
    EXPECT_TRUE(none.Solutions.empty());
    r.Figure = 254;
    EXPECT_TRUE(anyPitchText(r, 0.125, none)
                    .contains(QStringLiteral("No solution: no train of your wheels cuts this "
                                             "pitch within 0.02 %.")));
}

// The best trains on the full set of 159 wheels, for worms: fast enough to
// run while the user waits.
TEST(AnyPitch, WormsOnTheFullSetAreQuick)
{
    for (const auto &[lead, fixed] : {std::pair{Pi * 1.5 / 25.4, true},
                                      {Pi * 1.5 / 25.4, false},
                                      {Pi / 16, true},
                                      {Pi / 10, false},
                                      {2 * Pi * 2.5 / 25.4, true}}) {
        const auto start = std::chrono::steady_clock::now();
        const auto got = FindChangewheels(Best(fullGearSet(), lead, 0.02, fixed));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_FALSE(got.Solutions.empty()) << lead;
        EXPECT_LT(seconds, 5) << lead; // sanitizers included; milliseconds in a Release build
        for (std::size_t i = 1; i < got.Solutions.size(); ++i)
            EXPECT_LE(got.Solutions[i - 1].ErrorPercent, got.Solutions[i].ErrorPercent);
    }
}

// Random small sets against the loops, as for the first-found search: sets
// with repeated sizes and the 127 wheel, fixed and free drivers, targets
// from trains the set can make and targets nothing reaches.
TEST(AnyPitch, BestTrainsAgreeWithTheNestedLoops)
{
    std::mt19937 rng(20270125);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto real = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    int full = 0, sixGear = 0, none = 0, ties = 0;
    for (int c = 0; c < 400; ++c) {
        const bool six = uniform(0, 2) != 0;
        ChangewheelQuery q;
        q.BestFirst = true;
        const int sizes = six ? uniform(4, 8) : uniform(1, 9);
        const std::vector<std::int16_t> palette = randomPalette(rng, sizes);
        const int n = six ? uniform(6, 10) : uniform(3, 16);
        q.GearSet = randomGearSet(rng, palette, n);
        q.LeadscrewPitchInch = uniform(0, 1) ? 0.125 : 0.25 / 25.4 * uniform(4, 24);
        q.DriverFixed = uniform(0, 1) == 1;
        q.FixedDriverTeeth = q.DriverFixed ? uniform(12, 130) : 0;
        // Six-gear ratios with tolerances so tight that mostly no four-gear
        // train fits; four-gear ones often wide enough for more than 20.
        q.TolerancePercent =
            six ? (uniform(0, 1) ? 0.02 : 0.00001) : (uniform(0, 2) == 0 ? 0.02 : real(2, 60));
        // Near a ratio of a train the set can make, or anywhere.
        const double L = q.LeadscrewPitchInch;
        double R = L * std::pow(10.0, real(-2, 1));
        if (const auto reachable = reachableRatio(q, six, rng))
            R = *reachable;
        if (uniform(0, 4) == 0)
            R = L * std::pow(10.0, real(-2, 1));
        q.TargetInch = R * (1 + real(-1, 1) * q.TolerancePercent / 100);
        if (uniform(0, 5) == 0)
            q.TargetInch = R; // many equal errors
        SCOPED_TRACE(testing::Message() << "case " << c << " n=" << n << " T=" << q.TargetInch);
        const auto got = FindChangewheels(q);
        const auto want = BestByLoops(q);
        ASSERT_EQ(got.Outcome, ChangewheelOutcome::Finished);
        EXPECT_EQ(got.FourGearTrain, want.fourGear);
        ASSERT_EQ(got.Solutions, want.rows);
        full += got.Solutions.size() == 20;
        sixGear += !got.Solutions.empty() && !got.FourGearTrain;
        none += got.Solutions.empty();
        for (std::size_t i = 1; i < got.Solutions.size(); ++i)
            ties += got.Solutions[i].ErrorPercent == got.Solutions[i - 1].ErrorPercent;
    }
    EXPECT_GT(full, 20);
    EXPECT_GT(sixGear, 20);
    EXPECT_GT(none, 5);
    EXPECT_GT(ties, 50);
}

TEST(AnyPitch, StoppedSearchKeepsTheBestFoundSoFar)
{
    std::atomic<bool> stop{true};
    const auto r = FindChangewheels(Best(fullGearSet(), Pi / 10, 0.02), stop);
    EXPECT_EQ(r.Outcome, ChangewheelOutcome::Stopped);
    AnyPitchRequest req;
    req.Figure = 10;
    req.Unit = PitchUnit::DiametralPitch;
    EXPECT_TRUE(anyPitchText(req, 0.125, r).contains(QStringLiteral("stopped")));
}
