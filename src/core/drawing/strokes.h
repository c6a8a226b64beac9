#pragma once
// A drawing as the core works it out: a list of strokes in 1/1440 inch on
// the form or picture it is drawn on (origin at the top left, y downwards),
// in plain red, green and blue. The core computes every drawing as such a
// list, where a test can check it without a window; ui::Canvas replays it.

#include <QString>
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

struct Stroke {
    enum class Kind {
        Line,    // (x1, y1) to (x2, y2)
        Box,     // corners (x1, y1) and (x2, y2)
        Ellipse, // centre (x1, y1), semi-axes x2 across and y2 up and down
        Arc,     // as Ellipse, from start to end (radians, counter-clockwise on
                 // the screen from +x; an end below the start runs on through 0)
        Dot,     // a filled disc of radius x2 about (x1, y1), one of many alike
        Text,    // text with its top left at (x1, y1), turned by angle
                 // degrees counter-clockwise, in font at points
    };
    Kind kind = Kind::Line;
    Rgb colour;              // the line, the dot or the text
    std::optional<Rgb> fill; // boxes and ellipses: the inside; none leaves it clear
    int width = 1;           // lines and outlines, in pixels
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double start = 0, end = 0; // arcs
    QString text;              // texts
    QString font;              // texts: the face the form names ("Arial")
    double points = 8;         // texts: the size
    double angle = 0;          // texts: degrees counter-clockwise
    bool outline = true;       // boxes and ellipses: false paints the inside alone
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
Stroke dot(double cx, double cy, double radius, Rgb colour = kBlack);
Stroke text(double x, double y, const QString &text, const QString &font, double points,
            Rgb colour = kBlack, double angle = 0);

} // namespace drawing
