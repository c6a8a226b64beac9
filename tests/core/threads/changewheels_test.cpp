// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/threads/changewheels.h"
#include "gear_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <thread>

using namespace Module1;
using namespace testing_support;

namespace
{

using Teeth = std::array<std::int16_t, 6>;

// The search written as the plain nested loops over 1-based positions:
// four-gear trains, then (only when none was kept) six-gear trains with the
// clash rule, stopping at the 20th train kept.
struct LoopAnswer {
    bool fourGear = false;
    std::vector<ChangewheelTrain> rows;
};

LoopAnswer NestedLoops(const ChangewheelQuery &q, bool sixGear = true)
{
    const double T = q.TargetInch;
    LoopAnswer out;
    out.fourGear = trainsByLoops(
        q,
        [&](const Teeth &t, double R) {
            out.rows.push_back({t, std::abs(R - T) / T * 100});
            return out.rows.size() < 20;
        },
        sixGear);
    return out;
}

std::vector<Teeth> TeethOf(const std::vector<ChangewheelTrain> &rows)
{
    std::vector<Teeth> t;
    for (const auto &r : rows)
        t.push_back(r.Teeth);
    return t;
}

} // namespace

TEST(Changewheels, GearSetFromQuantities)
{
    std::array<double, 53> q{};
    q[0] = 2; // 20
    q[4] = 2; // 25
    for (int i : {9, 17, 19, 23, 27, 36, 41, 43, 44, 52})
        q[static_cast<std::size_t>(i)] = 1;
    EXPECT_EQ(buildGearSet(q), defaultGearSet());

    // Whole part of the magnitude; only 1, 2 or 3 add wheels.
    struct Case {
        double quantity;
        std::size_t wheels;
    } cases[] = {{3, 3},
                 {2.9, 2},
                 {-2, 2},
                 {-2.7, 2},
                 {4, 0},
                 {3.999, 3},
                 {0.99, 0},
                 {-0.5, 0},
                 {1e308, 0},
                 {-1e308, 0},
                 {std::numeric_limits<double>::infinity(), 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto &c : cases) {
        std::array<double, 53> one{};
        one[45] = c.quantity; // 80 teeth
        EXPECT_EQ(buildGearSet(one), std::vector<std::int16_t>(c.wheels, 80)) << c.quantity;
    }

    // Three of every size: 159 wheels in size order.
    std::array<double, 53> all;
    all.fill(3);
    const auto full = buildGearSet(all);
    ASSERT_EQ(full.size(), 159u);
    EXPECT_TRUE(std::is_sorted(full.begin(), full.end()));
    EXPECT_EQ(full.front(), 20);
    EXPECT_EQ(full.back(), 127);
}

// The quantity boxes' texts as typed, read by the one number rule.
TEST(Changewheels, GearSetFromTheBoxTexts)
{
    QStringList texts;
    for (int i = 0; i < 53; ++i)
        texts << QStringLiteral("0");
    texts[0] = texts[4] = QStringLiteral("2");
    for (int i : {9, 17, 19, 23, 27, 36, 41, 43, 44, 52})
        texts[i] = QStringLiteral("1");
    EXPECT_EQ(buildGearSetFromTexts(texts), defaultGearSet());

    const struct {
        const char *text;
        std::size_t wheels;
    } cases[] = {{"3", 3},   {" 2 ", 2}, {"2.9", 2}, {"-2", 2},  {"1,5", 1},   {"2 wheels", 2},
                 {"1 2", 0}, {"4", 0},   {"", 0},    {"abc", 0}, {"1e308", 0}, {"1e400", 0},
                 {"&H3", 3}, {"inf", 0}, {"nan", 0}, {"0x3", 0}, {"٣", 0}};
    for (const auto &c : cases) {
        QStringList one(53, QStringLiteral("0"));
        one[45] = QString::fromUtf8(c.text); // 80 teeth
        EXPECT_EQ(buildGearSetFromTexts(one), std::vector<std::int16_t>(c.wheels, 80)) << c.text;
    }
    // Fewer texts than sizes: the missing ones are empty.
    EXPECT_EQ(
        buildGearSetFromTexts({QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("2")}),
        (std::vector<std::int16_t>{20, 22, 22}));
    EXPECT_TRUE(buildGearSetFromTexts({}).empty());
}

TEST(Changewheels, LeadscrewAndDriverFigures)
{
    EXPECT_EQ(readLeadscrewPitchInch(8, true), 0.125);
    EXPECT_EQ(readLeadscrewPitchInch(-8, true), 0.125);
    EXPECT_DOUBLE_EQ(readLeadscrewPitchInch(3, false), 3 / 25.4);
    EXPECT_DOUBLE_EQ(readLeadscrewPitchInch(-3, false), 3 / 25.4);
    EXPECT_EQ(readLeadscrewPitchInch(0, true), 0);
    EXPECT_EQ(readLeadscrewPitchInch(0, false), 0);

    EXPECT_EQ(readFixedDriverTeeth(25), 25);
    EXPECT_EQ(readFixedDriverTeeth(-25.9), 25);
    EXPECT_EQ(readFixedDriverTeeth(32767.5), 32767);
    for (double bad : {0.0, 0.7, 40000.0, 1e10, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(readFixedDriverTeeth(bad), 0) << bad;
}

TEST(Changewheels, InvalidInputsAreRefusedWithoutSearching)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    ChangewheelQuery good{defaultGearSet(), 0.125, true, 25, 0.05, 0.02};
    ASSERT_EQ(FindChangewheels(good).Outcome, ChangewheelOutcome::Finished);

    struct Case {
        const char *what;
        void (*spoil)(ChangewheelQuery &);
        ChangewheelOutcome want;
    } cases[] = {
        {"leadscrew 0", [](ChangewheelQuery &q) { q.LeadscrewPitchInch = 0; },
         ChangewheelOutcome::InvalidLeadscrew},
        {"leadscrew -1", [](ChangewheelQuery &q) { q.LeadscrewPitchInch = -1; },
         ChangewheelOutcome::InvalidLeadscrew},
        {"leadscrew inf", [](ChangewheelQuery &q) { q.LeadscrewPitchInch = inf; },
         ChangewheelOutcome::InvalidLeadscrew},
        {"leadscrew nan", [](ChangewheelQuery &q) { q.LeadscrewPitchInch = nan; },
         ChangewheelOutcome::InvalidLeadscrew},
        {"driver 0", [](ChangewheelQuery &q) { q.FixedDriverTeeth = 0; },
         ChangewheelOutcome::InvalidDriver},
        {"driver -25", [](ChangewheelQuery &q) { q.FixedDriverTeeth = -25; },
         ChangewheelOutcome::InvalidDriver},
        {"driver 40000", [](ChangewheelQuery &q) { q.FixedDriverTeeth = 40000; },
         ChangewheelOutcome::InvalidDriver},
        {"target 0", [](ChangewheelQuery &q) { q.TargetInch = 0; },
         ChangewheelOutcome::InvalidTarget},
        {"target -0.05", [](ChangewheelQuery &q) { q.TargetInch = -0.05; },
         ChangewheelOutcome::InvalidTarget},
        {"target inf", [](ChangewheelQuery &q) { q.TargetInch = inf; },
         ChangewheelOutcome::InvalidTarget},
        {"target nan", [](ChangewheelQuery &q) { q.TargetInch = nan; },
         ChangewheelOutcome::InvalidTarget},
        {"tolerance nan", [](ChangewheelQuery &q) { q.TolerancePercent = nan; },
         ChangewheelOutcome::InvalidTarget},
        {"wheel of 0 teeth", [](ChangewheelQuery &q) { q.GearSet[3] = 0; },
         ChangewheelOutcome::InvalidGearSet},
    };
    for (const auto &c : cases) {
        ChangewheelQuery q = good;
        c.spoil(q);
        const auto r = FindChangewheels(q);
        EXPECT_EQ(r.Outcome, c.want) << c.what;
        EXPECT_TRUE(r.Solutions.empty()) << c.what;
        EXPECT_EQ(changewheelsText(r), "No solution") << c.what;
    }
    // A driver of 0 teeth is harmless when the driver is not fixed.
    ChangewheelQuery loose = good;
    loose.DriverFixed = false;
    loose.FixedDriverTeeth = 0;
    EXPECT_EQ(FindChangewheels(loose).Outcome, ChangewheelOutcome::Finished);
}

// The default set, an 8 TPI leadscrew, a fixed 25-tooth driver and a
// 20 TPI thread within 0.02 %. Worked by hand: with the driver position on
// the first 20-tooth wheel the trains need G2 x G4 = 62.5 x G3, met by
// 25x50 and 50x25 (G3 20), 25x75 and 75x25 (G3 30), 50x75 and 75x50 (G3 60);
// each 25 in the 1st stud driven or leadscrew place comes from either 25-tooth
// wheel. The driver position on the second 20-tooth wheel repeats the list,
// and the 20th train ends the search.
TEST(Changewheels, TwentyTpiOnTheDefaultSet)
{
    ChangewheelQuery q{defaultGearSet(), 1.0 / 8, true, 25, 1.0 / 20, 0.02};
    const auto r = FindChangewheels(q);
    EXPECT_EQ(r.Outcome, ChangewheelOutcome::Finished);
    EXPECT_TRUE(r.FourGearTrain);
    const std::vector<Teeth> once = {
        {25, 25, 20, 0, 0, 50}, {25, 25, 30, 0, 0, 75}, // 1st 25-tooth wheel driven
        {25, 25, 20, 0, 0, 50}, {25, 25, 30, 0, 0, 75}, // 2nd 25-tooth wheel driven
        {25, 50, 20, 0, 0, 25}, {25, 50, 20, 0, 0, 25}, // leadscrew: either 25
        {25, 50, 60, 0, 0, 75}, {25, 75, 30, 0, 0, 25},
        {25, 75, 30, 0, 0, 25}, {25, 75, 60, 0, 0, 50},
    };
    std::vector<Teeth> want = once;
    want.insert(want.end(), once.begin(), once.end());
    EXPECT_EQ(TeethOf(r.Solutions), want);
    for (const auto &row : r.Solutions)
        EXPECT_LT(row.ErrorPercent, 1e-12);

    // The repeated trains count toward the 20; the text leaves out the four
    // that equal the train just before them, and shows the others.
    const QString text = changewheelsText(r);
    EXPECT_EQ(text.count(QStringLiteral("Driver ")), 16);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Driver  25 T\r\n"
                                               "1st stud driven  25 T\r\n"
                                               "1st stud driver  20 T\r\n"
                                               "Any idler gear on 2nd stud\r\n"
                                               "Leadscrew  50 T\r\n"
                                               "Pitch Error=  0%\r\n"
                                               "\r\n\r\n\r\n"
                                               "Driver  25 T\r\n"
                                               "1st stud driven  25 T\r\n"
                                               "1st stud driver  30 T\r\n")))
        << text.toStdString();
    const QString shown = text.section(QStringLiteral("Driver "), 3, 3); // the third train shown
    EXPECT_TRUE(shown.startsWith(
        QStringLiteral(" 25 T\r\n1st stud driven  25 T\r\n1st stud driver  20 T\r\n")));

    EXPECT_EQ(TeethOf(NestedLoops(q).rows), want);
}

// Wheels 20, 25, 40, 50, 80 and 127 with a 1 TPI leadscrew for 5/127 inch:
// no four-gear train comes near (the best denominator is 80 x 127); the only
// six-gear split is 20 x 25 x 40 over 50 x 80 x 127, with 127 on the
// leadscrew, and the clash rule (G3 + G4 >= G2 + G5 + 4) allows only 50 as
// 1st stud driven and 80 as 2nd stud driven, for each order of 20, 25 and 40.
TEST(Changewheels, SixGearTrainsWithClashAvoidance)
{
    ChangewheelQuery q{{20, 25, 40, 50, 80, 127}, 1.0, false, 0, 5.0 / 127, 0.02};
    const auto r = FindChangewheels(q);
    EXPECT_EQ(r.Outcome, ChangewheelOutcome::Finished);
    EXPECT_FALSE(r.FourGearTrain);
    const std::vector<Teeth> want = {
        {20, 50, 25, 80, 40, 127}, {20, 50, 40, 80, 25, 127}, {25, 50, 20, 80, 40, 127},
        {25, 50, 40, 80, 20, 127}, {40, 50, 20, 80, 25, 127}, {40, 50, 25, 80, 20, 127},
    };
    EXPECT_EQ(TeethOf(r.Solutions), want);
    EXPECT_TRUE(changewheelsText(r).startsWith(QStringLiteral("Driver  20 T\r\n"
                                                              "1st stud driven  50 T\r\n"
                                                              "1st stud driver  25 T\r\n"
                                                              "2nd stud driven  80 T\r\n"
                                                              "2nd stud driver  40 T\r\n"
                                                              "Leadscrew  127 T\r\n"
                                                              "Pitch Error=  0%\r\n\r\n\r\n\r\n"
                                                              "Driver  20 T\r\n")));

    // Wheels 20, 20, 21, 40, 43 and 127 for 20 x 20 x 21 / (40 x 43 x 127):
    // with 40 driven on the 1st stud and 43 on the 2nd the rule asks
    // G3 >= G5 + 1, met with equality only by 21 over 20; the 21-tooth driver
    // leaves 20 over 20, one tooth short. The two trains differ only in which
    // 20-tooth wheel drives, so the text shows one.
    q = {{20, 20, 21, 40, 43, 127}, 1.0, false, 0, 8400.0 / (40 * 43 * 127), 0.02};
    const auto edge = FindChangewheels(q);
    EXPECT_FALSE(edge.FourGearTrain);
    EXPECT_EQ(TeethOf(edge.Solutions),
              (std::vector<Teeth>{{20, 40, 21, 43, 20, 127}, {20, 40, 21, 43, 20, 127}}));
    EXPECT_EQ(changewheelsText(edge).count(QStringLiteral("Driver ")), 1);

    // Without the 127 wheel, or with fewer than four wheels, nothing fits.
    for (std::vector<std::int16_t> set :
         {std::vector<std::int16_t>{20, 25, 40, 50, 80}, std::vector<std::int16_t>{20, 40, 127},
          std::vector<std::int16_t>{}}) {
        q.GearSet = set;
        const auto none = FindChangewheels(q);
        EXPECT_EQ(none.Outcome, ChangewheelOutcome::Finished);
        EXPECT_TRUE(none.Solutions.empty());
        EXPECT_EQ(changewheelsText(none), "No solution");
    }
    // Three wheels can never make a train, whatever the tolerance.
    q = {{20, 40, 127}, 1.0, false, 0, 1.0, 1e300};
    EXPECT_TRUE(FindChangewheels(q).Solutions.empty());
}

// 20, 40, 50 and 127 teeth, 1 TPI: 127 x 40 / (20 x 50) would give 5.08,
// but the 127 wheel may only drive the leadscrew.
TEST(Changewheels, TheLargeWheelOnlyOnTheLeadscrew)
{
    ChangewheelQuery q{{20, 40, 50, 127}, 1.0, false, 0, 5.08, 0.02};
    EXPECT_TRUE(FindChangewheels(q).Solutions.empty());
    q.TargetInch = 40.0 * 50 / (20 * 127);
    EXPECT_EQ(TeethOf(FindChangewheels(q).Solutions),
              (std::vector<Teeth>{{40, 20, 50, 0, 0, 127}, {50, 20, 40, 0, 0, 127}}));
}

TEST(Changewheels, PitchErrorIsCutToThreeDecimals)
{
    struct Case {
        double error;
        const char *shown;
    } cases[] = {
        {0.1234, " .123"}, {0.029, " .029"}, {2.9999, " 2.999"},    {12.3456, " 12.345"},
        {0.0009, " 0"},    {0, " 0"},        {9.9999999, " 9.999"}, {0.5, " .5"},
    };
    for (const auto &c : cases) {
        ChangewheelResult r;
        r.FourGearTrain = true;
        r.Solutions.push_back({{30, 40, 50, 0, 0, 60}, c.error});
        const QString text = changewheelsText(r);
        EXPECT_TRUE(text.endsWith(QStringLiteral("Pitch Error= ") + QString::fromLatin1(c.shown) +
                                  QStringLiteral("%\r\n\r\n\r\n\r\n")))
            << c.error << " " << text.toStdString();
    }
}

TEST(Changewheels, StopFlag)
{
    std::atomic<bool> stop{true};
    ChangewheelQuery q{defaultGearSet(), 0.125, true, 25, 0.05, 0.02};
    const auto r = FindChangewheels(q, stop);
    EXPECT_EQ(r.Outcome, ChangewheelOutcome::Stopped);
    EXPECT_TRUE(r.Solutions.empty());

    // 600 different wheels and a target no ratio of small whole numbers meets
    // within 1e-12 %: seconds of work, ended by the flag from another thread.
    ChangewheelQuery big{{}, 0.125, false, 0, 0.125 * std::sqrt(2.0), 1e-12};
    for (int t = 20; t < 620; ++t)
        big.GearSet.push_back(static_cast<std::int16_t>(t));
    std::atomic<bool> later{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        later = true;
    });
    const auto stopped = FindChangewheels(big, later);
    stopper.join();
    EXPECT_EQ(stopped.Outcome, ChangewheelOutcome::Stopped);
}

// Random small sets against the nested loops: sets with repeated sizes and
// the 127 wheel, fixed and free drivers, targets taken from trains the set
// can make (inside the tolerance, exactly on its edges give or take a few
// units of rounding, or exact) and targets nothing reaches.
TEST(Changewheels, AgreesWithTheNestedLoops)
{
    std::mt19937 rng(20260613);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto real = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    const double tolerances[] = {10, 0.02, 1, 0.5, 60, 150};

    int twenty = 0, sixGear = 0, on127 = 0, adjacentTwins = 0, none = 0, edges = 0;
    for (int c = 0; c < 420; ++c) {
        const bool large = c >= 380; // larger sets, compared on four-gear trains only
        // Six-gear ratios come with more sizes and mostly tight tolerances,
        // so that no four-gear train fits them.
        const bool six = uniform(0, 1) == 1;
        ChangewheelQuery q;
        const int sizes = large ? uniform(1, 14) : six ? uniform(5, 9) : uniform(1, 7);
        const std::vector<std::int16_t> palette = randomPalette(rng, sizes);
        const int n =
            large ? uniform(13, 22) : (uniform(0, 9) == 0 ? uniform(0, 4) : uniform(5, 12));
        q.GearSet = randomGearSet(rng, palette, n);
        const double tpi[] = {8, 4, 6, 10, 11, 1};
        q.LeadscrewPitchInch = uniform(0, 3) == 0 ? uniform(1, 6) / 25.4 : 1 / tpi[uniform(0, 5)];
        if (c % 16 ==
            0) // ratios near the ends of the double range, where products overflow or underflow
            q.LeadscrewPitchInch *= std::pow(10.0, (uniform(0, 1) ? 1 : -1) * uniform(285, 300));
        q.DriverFixed = uniform(0, 1) == 1;
        q.FixedDriverTeeth = q.DriverFixed ? (uniform(0, 1) ? palette[0] : uniform(12, 130)) : 0;
        // A ratio the set can make (four or six gears), or an arbitrary one.
        q.TolerancePercent = six && uniform(0, 3) > 0 ? 0.02 : tolerances[uniform(0, 5)];
        const double P = q.TolerancePercent;
        double R = q.LeadscrewPitchInch * std::pow(10.0, real(-4, 3));
        if (const auto reachable = reachableRatio(q, six, rng))
            R = *reachable;
        int mode = uniform(0, 4);
        if (six && mode == 3)
            mode = 2;
        switch (mode) {
        case 0: // inside the tolerance
            q.TargetInch = R * (1 + real(-0.9, 0.9) * std::min(P, 50.0) / 100);
            break;
        case 1: { // on an edge of the tolerance, give or take a few units of rounding
            q.TargetInch = (uniform(0, 1) || P >= 100) ? R / (1 + P / 100) : R / (1 - P / 100);
            for (int k = uniform(-3, 3); k != 0; k += k > 0 ? -1 : 1)
                q.TargetInch = std::nextafter(q.TargetInch, k > 0 ? INFINITY : 0.0);
            ++edges;
            break;
        }
        case 2:
            q.TargetInch = R;
            break;
        default: // anywhere
            q.TargetInch = q.LeadscrewPitchInch * std::pow(10.0, real(-4, 3));
            break;
        }

        if (!(q.TargetInch > 0 && std::isfinite(q.TargetInch)))
            continue;
        const auto got = FindChangewheels(q);
        const auto want = NestedLoops(q, !large);
        SCOPED_TRACE(testing::Message()
                     << "case " << c << " n=" << n << " P=" << P << " T=" << q.TargetInch);
        ASSERT_EQ(got.Outcome, ChangewheelOutcome::Finished);
        if (large && want.rows.empty()) {
            EXPECT_FALSE(got.FourGearTrain);
            continue;
        }
        EXPECT_EQ(got.FourGearTrain, want.fourGear);
        ASSERT_EQ(got.Solutions, want.rows);

        twenty += got.Solutions.size() == 20;
        sixGear += !got.Solutions.empty() && !got.FourGearTrain;
        none += got.Solutions.empty();
        for (std::size_t i = 0; i < got.Solutions.size(); ++i) {
            on127 += got.Solutions[i].Teeth[5] == 127;
            adjacentTwins += i > 0 && got.Solutions[i].Teeth == got.Solutions[i - 1].Teeth;
        }
    }
    // The draw reaches every behaviour it is meant to compare.
    EXPECT_GT(twenty, 20);
    EXPECT_GT(sixGear, 20);
    EXPECT_GT(none, 20);
    EXPECT_GT(on127, 20);
    EXPECT_GT(adjacentTwins, 20);
    EXPECT_GT(edges, 40);
}
