// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/threads/current_thread.h"

namespace Module1
{

CurrentThreadState &currentThread()
{
    static CurrentThreadState state;
    return state;
}

void takeProfile(CurrentThreadState &thread, const threads::ThreadDimensions &d)
{
    thread.MajorDiameterInch = d.MajorDiameterInch;
    thread.TriangleHeight = d.TriangleHeight;
    thread.PitchInch = d.PitchInch;
    thread.HalfAngle = d.HalfAngle;
    thread.RootRadius = d.RootRadius;
    thread.CrestTruncation = d.CrestTruncation;
    thread.RootTruncation = d.RootTruncation;
}

void resetCurrentThread()
{
    currentThread() = CurrentThreadState{};
}

} // namespace Module1
