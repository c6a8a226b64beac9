#include "forms/electronics/capacitor_drawings.h"

#include "ui/angled_text.h"
#include "ui/canvas.h"
#include "ui/form.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace electronics
{

QColor toQColor(electronics::Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

void drawShapes(ui::Canvas &canvas, const std::vector<CapShape> &shapes)
{
    for (const CapShape &s : shapes) {
        canvas.setDrawWidth(s.width);
        canvas.setFillSolid(s.fill.has_value());
        if (s.fill)
            canvas.setFillColor(toQColor(*s.fill));
        const QColor line = toQColor(s.outline);
        switch (s.kind) {
        case CapShape::Kind::Box:
            canvas.box(s.x1, s.y1, s.x2, s.y2, line, ui::Canvas::BoxStyle::Outline);
            break;
        case CapShape::Kind::Line:
            canvas.line(s.x1, s.y1, s.x2, s.y2, line);
            break;
        case CapShape::Kind::Ellipse:
        case CapShape::Kind::Arc: {
            const double rx = std::fabs(s.x2), ry = std::fabs(s.y2);
            if (!(rx > 0) || !(ry > 0))
                break;
            // The radius is the longer semi-axis; the aspect is height over width.
            const double radius = std::max(rx, ry);
            const double aspect = ry / rx;
            if (s.kind == CapShape::Kind::Arc)
                canvas.circle(s.x1, s.y1, radius, line, s.start, s.end, aspect);
            else
                canvas.circle(s.x1, s.y1, radius, line, std::nullopt, std::nullopt, aspect);
            break;
        }
        }
    }
    canvas.setDrawWidth(1);
    canvas.setFillSolid(true); // lead boxes hide what lies beneath them
}

void placeLabel(QLabel *label, const LabelPlace &place)
{
    label->adjustSize();
    const double px = place.x / ui::kTwipsPerPixel, py = place.y / ui::kTwipsPerPixel;
    const int w = label->width(), h = label->height();
    const int left = static_cast<int>(std::lround(px - w / 2.0));
    const int top = place.anchor == LabelPlace::Anchor::Centre
                        ? static_cast<int>(std::lround(py - h / 2.0))
                        : static_cast<int>(std::lround(py));
    label->move(left, top);
}

void drawCapacitor(ui::Form &form, const CapDrawing &drawing, QLabel *marking, QLabel *size,
                   QLabel *secondSize)
{
    ui::Canvas &canvas = form.canvas();
    drawShapes(canvas, drawing.shapes);
    placeLabel(marking, drawing.marking);
    size->setText(drawing.sizeText);
    placeLabel(size, drawing.size);
    if (drawing.secondSize) {
        secondSize->setText(drawing.sizeText);
        placeLabel(secondSize, *drawing.secondSize);
    } else {
        secondSize->setText(QString());
    }
    const QColor fore = canvas.foreColor();
    for (const BodyText &t : drawing.texts) {
        canvas.setForeColor(toQColor(t.colour));
        ui::DrawAngledText(form, t.x, t.y, t.size, t.angle, QStringLiteral("Arial"), t.text);
    }
    canvas.setForeColor(fore);
}

} // namespace electronics
