#pragma once
// What the thread form shows for one size of one series: the texts of its
// value boxes (each quantity in millimetres and inches), the figures of the
// thread profile in inches, and the thread engagement a tapping drill gives.

#include <QString>
#include <array>

namespace Module1
{

// Half the thread angle of a series in radians (see current_thread.h); the
// 60-degree value outside 1..12.
double SeriesHalfAngle(int series);

struct ThreadDimensions {
    // The text of each value box of the thread form, Text1 .. Text18 at
    // index 1 .. 18 ("" where a series shows nothing). Index 11 (the
    // engagement text) and 12 are not set here.
    std::array<QString, 19> Text;
    // The thread profile, inches and radians.
    double MajorDiameterInch = 0;
    double TriangleHeight = 0;
    double PitchInch = 0;
    double HalfAngle = 0;
    double RootRadius = 0;
    double CrestTruncation = 0;
    double RootTruncation = 0;
};

// The boxes and profile of a size: series 1..12, row 1..the rows of that
// series. A row or series outside the table reads as all zeros.
ThreadDimensions SeriesDimensions(int series, int row);

// The tapping-drill boxes of series 9 to 12, from the drill code of the
// table: a number drill ("No.  12", no millimetre figure), a letter drill
// ("Letter D  :  0.246 inch" over "6.25 mm") or a fractional drill
// ("0.406 inch" over "10.32 mm").
struct TappingDrillBoxes {
    QString Text16; // inches, or the drill's name
    QString Text15; // millimetres
};
TappingDrillBoxes TappingDrillText(double code);

// The diameter in inches of a tapping-drill list entry ("  5.00 mm  0.1969"):
// the figure in its last six characters.
double TapDrillOfEntry(const QString &entry);

// The percentage of thread engagement a tapping drill (inches) gives in a
// size: 100 where the hole is the minor diameter of the internal thread, 0
// where it is the major diameter.
double ThreadEngagement(int series, int row, double tapDrillInch);

// "at 72.3 % Thread Engagement", or "drill is too large" at 0 or below, or
// "drill is too small" above 100.
QString EngagementText(double engagement);

} // namespace Module1
