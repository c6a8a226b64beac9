#include "forms/threads/thread_profile_drawing.h"
#include "core/shell/units.h"

#include "ui/canvas.h"

#include <cmath>

namespace Module1
{

namespace
{
// An angle in [0, 2 pi), so that the canvas draws no radius to it.
double Turn(double a)
{
    a = std::fmod(a, 2 * shell::kPi);
    return a < 0 ? a + 2 * shell::kPi : a;
}
} // namespace

void drawThreadProfile(ui::Canvas &c, const ThreadProfile &t, bool bolt, double x0, double y0,
                       double scale, bool crestsDown, const QColor &colour)
{
    const int series = t.series;
    const double H = t.TriangleHeight, p = t.PitchInch, r = t.RootRadius;
    const double c1 = t.CrestTruncation, c2 = t.RootTruncation, alpha = t.HalfAngle;
    const double h = p / 2, tanA = std::tan(alpha), sinA = std::sin(alpha), cosA = std::cos(alpha);
    const double w = r * cosA, B = c1 * tanA;
    const double top = H - c1;             // crest flat
    const double A = H / 6 + r - r * sinA; // where a rounded root meets the flank

    const auto X = [&](double x) { return x0 + x * scale; };
    const auto Y = [&](double level) {
        return crestsDown ? y0 + level * scale : y0 - level * scale;
    };
    const auto segment = [&](double x1, double l1, double x2, double l2) {
        c.line(X(x1), Y(l1), X(x2), Y(l2), colour);
    };
    // An arc given as seen with the crests upwards; mirrored when they hang down.
    const auto arc = [&](double xc, double level, double radius, double a0, double a1) {
        if (crestsDown)
            c.circle(X(xc), Y(level), radius * scale, colour, Turn(-a1), Turn(-a0));
        else
            c.circle(X(xc), Y(level), radius * scale, colour, a0, a1);
    };

    for (int j = 0; j <= 2; ++j) {
        const double jp = j * p;
        switch (series) {
        case 1:
        case 4:
        case 5:
        case 6: {
            // Rounded crests and roots joined by straight flanks.
            arc(h + jp, H - c1 - r, r, alpha, shell::kPi - alpha);
            arc(jp, c2 + r, r, j == 0 ? 1.5 * shell::kPi : shell::kPi + alpha,
                2 * shell::kPi - alpha);
            const double rootL = c2 + r - r * sinA, crestL = H - (c1 + r - r * sinA);
            segment(jp + w, rootL, h + jp - w, crestL);
            segment(h + jp + w, crestL, p + jp - w, rootL);
            break;
        }
        case 2:
        case 3:
        case 7:
        case 8:
            if (bolt) {
                // The metric and unified bolt has a rounded root.
                arc(jp, H / 6 + r, r, j == 0 ? 1.5 * shell::kPi : shell::kPi + alpha,
                    2 * shell::kPi - alpha);
                segment(w + jp, A, h + jp - B, top);
                segment(h + jp - B, top, h + jp + B, top);
                segment(h + jp + B, top, p + jp - w, A);
            } else {
                segment(jp, c2, jp + c2 * tanA, c2);
                segment(w + jp, A, h + jp - B, top);
                if (series <= 3) {
                    segment(h + jp - B, top, h + jp + B, top);
                } else {
                    // The unified internal thread has a rounded root.
                    const double radius = c1 * tanA / cosA;
                    arc(h + jp, H - c1 - c1 * tanA * tanA, radius, alpha, shell::kPi - alpha);
                }
                segment(h + jp + B, top, p + jp - w, c2);
                segment(p + jp - w, c2, p + jp + c2 * tanA, c2);
            }
            break;
        default: {
            // Flat crests and roots.
            const double xs[6] = {jp,         jp + c2 * tanA, h + jp - B,
                                  h + jp + B, p + jp - B,     p + jp + B};
            const double ls[6] = {c2, c2, top, top, c2, c2};
            for (int k = 0; k < 5; ++k)
                segment(xs[k], ls[k], xs[k + 1], ls[k + 1]);
            break;
        }
        }
    }
}

} // namespace Module1
