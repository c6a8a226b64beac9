#pragma once
// Marking out equally spaced holes on a pitch circle: the coordinates of
// every hole from two datum lines, as a list and as a scale drawing.

#include <QString>
#include <vector>

namespace marking
{

// Holes beyond this many are neither listed nor drawn (the spacing still
// follows the count typed); a note at the end of the list says so.
inline constexpr int kMaxHolesShown = 1000;

struct PcdInput {
    QString firstHoleAngle; // degrees clockwise from 9 o'clock
    QString diameter;       // the pitch-circle diameter
    QString toYDatum;       // circle's centre down to the Y datum line
    QString toXDatum;       // circle's centre left to the X datum line
    QString holes;          // the number of holes
    bool inch = false;      // lengths typed and listed in inches
    bool operator==(const PcdInput &) const = default;
};

// One stroke of the drawing, in 1/1440 inch with y downwards.
struct Mark {
    enum class Type { Line, Circle, Text };
    enum class Ink { Black, Red };
    Type type = Type::Line;
    Ink ink = Ink::Black;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radius = 0; // circles
    QString text;      // texts, in "Arial"
    int size = 10;     // texts: points
    int angle = 0;     // texts: degrees counter-clockwise
};

struct HolePosition {
    double x = 0; // from the X datum, in the typed unit
    double y = 0; // from the Y datum
};

struct PcdLayout {
    double holeCount = 0;            // the count worked with (may exceed what is shown)
    std::vector<HolePosition> holes; // the holes listed, at most kMaxHolesShown
    QString list;                    // the coordinate list
    std::vector<Mark> drawing;       // empty when the sizes cannot be drawn
};

// cx, cy: the circle's centre on the form, in 1/1440 inch.
PcdLayout markOut(const PcdInput &in, int cx, int cy);

} // namespace marking
