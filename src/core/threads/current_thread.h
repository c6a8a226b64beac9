// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thread last shown by the thread form: written there on every update,
// read by the screwcutting help when the user opens it. All lengths are in
// inches once the thread form has finished an update.

#include "core/threads/thread_dimensions.h"

#include <QString>
#include <cstdint>

namespace Module1
{

// Half the thread angle in radians: 23.75 degrees for BA, 27.5 degrees for
// the Whitworth form, 30 degrees for all others.
inline constexpr double HalfAngleBA = 0.4145156973486806;
inline constexpr double HalfAngleWhitworth = 0.47996554429847227;
inline constexpr double HalfAngle60 = 0.5235987755983333;

struct CurrentThreadState {
    std::int16_t CurrentSeries = 0; // 1..12, the series of the selected option
    std::int16_t CurrentRow = 0;    // the row of the selected size (list index + 1)
    QString CurrentSizeText;        // the text of the selected size
    double MajorDiameterInch = 0;   // D
    double TriangleHeight = 0;      // H, height of the fundamental triangle
    double PitchInch = 0;           // p
    double HalfAngle = HalfAngle60; // radians
    double RootRadius = 0;          // radius of rounded crests and roots (0 for flat forms)
    double CrestTruncation = 0;     // c1
    double RootTruncation = 0;      // c2
    double TapDrillInch = 0;        // the drill chosen in the tapping-drill list
    double Engagement = 0;          // percentage of thread engagement for that drill
};

// Takes the profile of a size (diameter, triangle height, pitch, angle,
// rounding and truncations) from its dimensions.
void takeProfile(CurrentThreadState &thread, const threads::ThreadDimensions &d);

CurrentThreadState &currentThread();
// Back to the values before the thread form first loads (tests).
void resetCurrentThread();

} // namespace Module1
