// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing as the core works it out: a list of strokes in 1/1440 inch on
// the form or picture it is drawn on (origin at the top left, y downwards),
// in plain red, green and blue. The core computes every drawing as such a
// list, where a test can check it without a window; ui::Canvas replays it.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace drawing
{

// A colour as red, green and blue components, 0 to 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// A point of a polygon or polyline, or where a dot lies.
struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

struct Stroke {
    enum class Kind {
        Line,    // (x1, y1) to (x2, y2)
        Box,     // corners (x1, y1) and (x2, y2)
        Ellipse, // centre (x1, y1), semi-axes x2 across and y2 up and down
        Arc,     // as Ellipse, from start to end (radians, counter-clockwise on
                 // the screen from +x; an end below the start runs on through 0)
        Dots,    // filled discs of radius x2, one about each of centres, alike
        Text,    // text with its top left at (x1, y1), turned by angle
                 // degrees counter-clockwise, in font at points
        Path,    // the pieces of path, one outline; filled (odd-even) where
                 // fill is set
        BoxText, // text in the box with corners (x1, y1) and (x2, y2),
                 // centred up and down and placed across by align
    };
    Kind kind = Kind::Line;
    Rgb colour;              // the line, the dots or the text
    std::optional<Rgb> fill; // boxes and ellipses: the inside; none leaves it clear
    int width = 1;           // lines and outlines, in pixels
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double start = 0, end = 0; // arcs
    QString text;              // texts
    QString font;              // texts: the face the form names ("Arial")
    double points = 8;         // texts: the size
    double angle = 0;          // texts: degrees counter-clockwise
    // Paths: moves, straight pieces, curves and closed shapes, in order.
    struct Step {
        enum class Op {
            MoveTo,  // a new piece from (x, y)
            LineTo,  // a straight line to (x, y)
            CurveTo, // a cubic curve to (x, y), drawn towards (cx1, cy1) then (cx2, cy2)
            Close,   // back to the start of the piece
            Ellipse, // a closed ellipse about (x, y), semi-axes cx1 across and cy1 up and down
            Box,     // a closed box with corners (x, y) and (cx1, cy1)
        };
        Op op = Op::LineTo;
        double x = 0, y = 0;
        double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
        friend bool operator==(const Step &, const Step &) = default;
    };
    std::vector<Step> path;
    // Dots: where they lie, painted in this order. A picture of thousands of
    // dots holds them as a few runs of one colour and size each.
    std::vector<Point> centres;
    // Lines and outlines finer than whole pixels: above 0, the width in
    // 1/1440 inch in place of width.
    double widthUnits = 0;
    // The ends and corners of lines and outlines: round (the canvas's),
    // square ends with bevelled corners (Qt's plain pen), or square ends with
    // mitred corners.
    enum class Corners { Round, Bevelled, Mitred };
    Corners corners = Corners::Round;
    enum class Dash { Solid, Dashed, DashDot, Dotted };
    Dash dash = Dash::Solid;
    bool outline = true; // boxes, ellipses and paths: false paints the fill alone
    bool bold = false;   // texts
    bool italic = false; // texts
    enum class Align { Left, Centre, Right };
    Align align = Align::Centre; // box texts: across the box
    // Box texts: the font in whole pixels and the box laid out in pixels, as
    // text strokes and the forms' controls have them, not to the exact unit.
    bool wholePixels = false;
    friend bool operator==(const Stroke &, const Stroke &) = default;
};

using Strokes = std::vector<Stroke>;

Stroke line(double x1, double y1, double x2, double y2, Rgb colour = kBlack, int width = 1);
Stroke box(double x1, double y1, double x2, double y2, Rgb colour = kBlack,
           std::optional<Rgb> fill = {}, int width = 1);
// A box painted edge to edge in one colour, with no outline around it.
Stroke solidBox(double x1, double y1, double x2, double y2, Rgb colour);
Stroke ellipse(double cx, double cy, double across, double upDown, Rgb colour = kBlack,
               std::optional<Rgb> fill = {}, int width = 1);
Stroke circle(double cx, double cy, double radius, Rgb colour = kBlack,
              std::optional<Rgb> fill = {}, int width = 1);
Stroke arc(double cx, double cy, double across, double upDown, double start, double end,
           Rgb colour = kBlack, int width = 1);
// Dots of one colour and radius about the centres.
Stroke dots(double radius, Rgb colour = kBlack, std::vector<Point> centres = {});
Stroke text(double x, double y, const QString &text, const QString &font, double points,
            Rgb colour = kBlack, double angle = 0);

Stroke path(std::vector<Stroke::Step> steps, Rgb colour = kBlack, std::optional<Rgb> fill = {},
            int width = 1);
// A closed outline through the corners, and an open one through the points.
Stroke polygon(const std::vector<Point> &corners, Rgb colour = kBlack, std::optional<Rgb> fill = {},
               int width = 1);
Stroke polyline(const std::vector<Point> &points, Rgb colour = kBlack, int width = 1);
Stroke boxText(double x1, double y1, double x2, double y2, const QString &text, const QString &font,
               double points, Stroke::Align align = Stroke::Align::Centre, Rgb colour = kBlack);

// The room a text stroke takes where it is drawn, in 1/1440 inch: its
// advance across and its line height. The ui measures (ui::textExtent); a
// drawing that places text by its size is handed the measure.
struct Extent {
    double width = 0;
    double height = 0;
};
using Measure = std::function<Extent(const Stroke &text)>;

} // namespace drawing
