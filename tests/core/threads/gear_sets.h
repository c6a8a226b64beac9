// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gear sets for the changewheel search's tests and benchmark: the default
// set, the full set, random sets with the trains they can make, and the
// search written as the plain nested loops the search is compared with.

#include "core/threads/changewheels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace testing_support
{

inline std::vector<std::int16_t> defaultGearSet()
{
    return {20, 20, 25, 25, 30, 38, 40, 45, 50, 60, 65, 70, 75, 127};
}

// Three wheels of every size of the table: 159 wheels.
inline std::vector<std::int16_t> fullGearSet()
{
    std::array<double, 53> three;
    three.fill(3);
    return Module1::buildGearSet(three);
}

// The changewheel search written as the plain nested loops over the wheels'
// positions: every four-gear train within the tolerance, in the order the
// loops meet them, then, only when there is none (and sixGear), every
// six-gear train with the clash rule; the 127 wheel only on the leadscrew.
// found(teeth, ratio) is given each train (teeth as a train's Teeth, the
// driver first) and returns false to stop the loops. Returns whether the
// trains given were four-gear trains.
template <class Found>
bool trainsByLoops(const Module1::ChangewheelQuery &q, Found &&found, bool sixGear = true)
{
    using Teeth = std::array<std::int16_t, 6>;
    const int N = static_cast<int>(q.GearSet.size());
    const auto G = [&](int i) { return q.GearSet[static_cast<std::size_t>(i)]; };
    const double L = q.LeadscrewPitchInch, T = q.TargetInch, P = q.TolerancePercent;
    const auto within = [&](double R) { return std::abs(R - T) * 100 / T < P; };
    bool four = false;
    for (int a = 0; a < N; ++a)
        for (int b = 0; b < N; ++b)
            for (int c = 0; c < N; ++c)
                for (int d = 0; d < N; ++d) {
                    if (a == b || a == c || a == d || b == c || b == d || c == d)
                        continue;
                    if (G(a) == 127 || G(b) == 127 || G(c) == 127)
                        continue;
                    const double D = q.DriverFixed ? q.FixedDriverTeeth : G(a);
                    const double R = L * G(c) * D / G(d) / G(b);
                    if (!within(R))
                        continue;
                    four = true;
                    if (!found(Teeth{static_cast<std::int16_t>(D), G(b), G(c), 0, 0, G(d)}, R))
                        return true;
                }
    if (four || !sixGear)
        return four;
    for (int a = 0; a < N; ++a) {
        if (G(a) == 127)
            continue;
        for (int b = 0; b < N; ++b) {
            if (b == a || G(b) == 127)
                continue;
            for (int c = 0; c < N; ++c) {
                if (c == a || c == b || G(c) == 127)
                    continue;
                for (int d = 0; d < N; ++d) {
                    if (d == a || d == b || d == c || G(d) == 127)
                        continue;
                    for (int e = 0; e < N; ++e) {
                        if (e == a || e == b || e == c || e == d || G(e) == 127)
                            continue;
                        for (int f = 0; f < N; ++f) {
                            if (f == a || f == b || f == c || f == d || f == e)
                                continue;
                            if (!(G(c) + G(d) >= G(b) + G(e) + 4))
                                continue;
                            const double D = q.DriverFixed ? q.FixedDriverTeeth : G(a);
                            const double R = L * G(e) * G(c) * D / G(f) / G(d) / G(b);
                            if (within(R) && !found(Teeth{static_cast<std::int16_t>(D), G(b), G(c),
                                                          G(d), G(e), G(f)},
                                                    R))
                                return false;
                        }
                    }
                }
            }
        }
    }
    return false;
}

inline int uniformInt(std::mt19937 &rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Some sizes of the wheel table, with the 127 wheel four times in ten.
inline std::vector<std::int16_t> randomPalette(std::mt19937 &rng, int sizes)
{
    std::vector<std::int16_t> palette;
    for (int s = 0; s < sizes; ++s)
        palette.push_back(
            Module1::ChangewheelTeeth[static_cast<std::size_t>(uniformInt(rng, 0, 51))]);
    if (uniformInt(rng, 0, 9) < 4)
        palette.push_back(127);
    return palette;
}

// n wheels from the palette (sizes repeat), sorted three times in four,
// else in no order.
inline std::vector<std::int16_t> randomGearSet(std::mt19937 &rng,
                                               const std::vector<std::int16_t> &palette, int n)
{
    std::vector<std::int16_t> set;
    for (int i = 0; i < n; ++i)
        set.push_back(palette[static_cast<std::size_t>(
            uniformInt(rng, 0, static_cast<int>(palette.size()) - 1))]);
    if (uniformInt(rng, 0, 3) == 0)
        std::shuffle(set.begin(), set.end(), rng);
    else
        std::sort(set.begin(), set.end());
    return set;
}

// The ratio (leadscrew pitch times the train) of a train of four or six of
// the set's wheels, drawn at random among those the rules allow (the 127
// wheel only on the leadscrew, no clash in a six-gear train); none when 200
// draws find none or the set is too small.
inline std::optional<double> reachableRatio(const Module1::ChangewheelQuery &q, bool six,
                                            std::mt19937 &rng)
{
    const int n = static_cast<int>(q.GearSet.size());
    if (n < (six ? 6 : 4))
        return std::nullopt;
    std::vector<int> pos(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        pos[static_cast<std::size_t>(i)] = i;
    for (int tries = 0; tries < 200; ++tries) {
        std::shuffle(pos.begin(), pos.end(), rng);
        const auto G = [&](int k) {
            return double(q.GearSet[static_cast<std::size_t>(pos[static_cast<std::size_t>(k)])]);
        };
        const int last = six ? 5 : 3;
        bool ok = true;
        for (int k = 0; k < last; ++k)
            ok = ok && G(k) != 127;
        if (six)
            ok = ok && G(2) + G(3) >= G(1) + G(4) + 4;
        if (!ok)
            continue;
        const double D = q.DriverFixed ? q.FixedDriverTeeth : G(0);
        const double L = q.LeadscrewPitchInch;
        return six ? L * G(4) * G(2) * D / G(5) / G(3) / G(1) : L * G(2) * D / G(3) / G(1);
    }
    return std::nullopt;
}

} // namespace testing_support
