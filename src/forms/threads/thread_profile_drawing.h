#pragma once
// Three pitches of a thread's profile, drawn the same way on the thread form
// and on the screwcutting form.

#include <QColor>

namespace ui
{
class Canvas;
}

namespace Module1
{

struct ThreadProfile {
    int series = 0;             // 1..12; its family decides the crest and root shapes
    double TriangleHeight = 0;  // H, inches
    double PitchInch = 0;       // p
    double RootRadius = 0;      // r
    double CrestTruncation = 0; // c1
    double RootTruncation = 0;  // c2
    double HalfAngle = 0;       // alpha, radians
};

// Draws the bolt's or the internal thread's profile from x = 0 to 3 pitches.
// (x0, y0) is where x = 0 and level 0 (the roots' fundamental line) fall on
// the canvas, scale is canvas units per inch; levels run upwards from y0, or
// downwards (crests down, the drawing mirrored) when crestsDown is set.
void drawThreadProfile(ui::Canvas &canvas, const ThreadProfile &profile, bool bolt, double x0,
                       double y0, double scale, bool crestsDown, const QColor &colour);

} // namespace Module1
