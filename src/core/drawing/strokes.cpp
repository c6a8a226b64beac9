// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawing/strokes.h"

namespace drawing
{

Stroke line(double x1, double y1, double x2, double y2, Rgb colour, int width)
{
    Stroke s;
    s.kind = Stroke::Kind::Line;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.colour = colour;
    s.width = width;
    return s;
}

Stroke box(double x1, double y1, double x2, double y2, Rgb colour, std::optional<Rgb> fill,
           int width)
{
    Stroke s = line(x1, y1, x2, y2, colour, width);
    s.kind = Stroke::Kind::Box;
    s.fill = fill;
    return s;
}

Stroke solidBox(double x1, double y1, double x2, double y2, Rgb colour)
{
    Stroke s = box(x1, y1, x2, y2, colour, colour);
    s.outline = false;
    return s;
}

Stroke ellipse(double cx, double cy, double across, double upDown, Rgb colour,
               std::optional<Rgb> fill, int width)
{
    Stroke s = box(cx, cy, across, upDown, colour, fill, width);
    s.kind = Stroke::Kind::Ellipse;
    return s;
}

Stroke circle(double cx, double cy, double radius, Rgb colour, std::optional<Rgb> fill, int width)
{
    return ellipse(cx, cy, radius, radius, colour, fill, width);
}

Stroke arc(double cx, double cy, double across, double upDown, double start, double end, Rgb colour,
           int width)
{
    Stroke s = ellipse(cx, cy, across, upDown, colour, {}, width);
    s.kind = Stroke::Kind::Arc;
    s.start = start;
    s.end = end;
    return s;
}

Stroke dots(double radius, Rgb colour, std::vector<Point> centres)
{
    Stroke s;
    s.kind = Stroke::Kind::Dots;
    s.x2 = radius, s.y2 = radius;
    s.colour = colour;
    s.centres = std::move(centres);
    return s;
}

Stroke text(double x, double y, const QString &text, const QString &font, double points, Rgb colour,
            double angle)
{
    Stroke s;
    s.kind = Stroke::Kind::Text;
    s.x1 = x, s.y1 = y;
    s.colour = colour;
    s.text = text;
    s.font = font;
    s.points = points;
    s.angle = angle;
    return s;
}

Stroke path(std::vector<Stroke::Step> steps, Rgb colour, std::optional<Rgb> fill, int width)
{
    Stroke s = line(0, 0, 0, 0, colour, width);
    s.kind = Stroke::Kind::Path;
    s.fill = fill;
    s.path = std::move(steps);
    return s;
}

namespace
{
std::vector<Stroke::Step> through(const std::vector<Point> &points, bool closed)
{
    using Op = Stroke::Step::Op;
    std::vector<Stroke::Step> steps;
    steps.reserve(points.size() + 1);
    for (const Point &p : points) {
        Stroke::Step step;
        step.op = steps.empty() ? Op::MoveTo : Op::LineTo;
        step.x = p.x;
        step.y = p.y;
        steps.push_back(step);
    }
    if (closed && !steps.empty())
        steps.push_back({Op::Close});
    return steps;
}
} // namespace

Stroke polygon(const std::vector<Point> &corners, Rgb colour, std::optional<Rgb> fill, int width)
{
    return path(through(corners, true), colour, fill, width);
}

Stroke polyline(const std::vector<Point> &points, Rgb colour, int width)
{
    return path(through(points, false), colour, {}, width);
}

Stroke boxText(double x1, double y1, double x2, double y2, const QString &text, const QString &font,
               double points, Stroke::Align align, Rgb colour)
{
    Stroke s = drawing::text(x1, y1, text, font, points, colour);
    s.kind = Stroke::Kind::BoxText;
    s.x2 = x2;
    s.y2 = y2;
    s.align = align;
    return s;
}

} // namespace drawing
