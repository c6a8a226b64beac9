#include "forms/beams/beam_drawings.h"

#include "core/shell/units.h"
#include "ui/canvas.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPen>
#include <QPolygonF>
#include <QWidget>
#include <cmath>

namespace beams
{

namespace
{

// Row centres and the half size of a shape, in 1/1440 inch.
constexpr double kRow1 = 5250, kRow2 = 6400, kRow3 = 7560;
constexpr double kHalf = 300;

struct Slot {
    Shape shape;
    double cx, cy;
};
const Slot kSlots[] = {
    {Shape::A, 1500, kRow1}, {Shape::B, 3500, kRow1}, {Shape::C, 5700, kRow1},
    {Shape::D, 1700, kRow2}, {Shape::E, 2750, kRow2}, {Shape::F, 4550, kRow2},
    {Shape::G, 5600, kRow2}, {Shape::H, 7250, kRow2}, {Shape::I, 1400, kRow3},
    {Shape::J, 3400, kRow3}, {Shape::K, 5300, kRow3}, {Shape::L, 7100, kRow3},
};

const Slot &slot(Shape s)
{
    return kSlots[static_cast<int>(s)];
}

// A dimension line with arrow heads at both ends.
void arrow(QPainter &p, QPointF a, QPointF b, double head)
{
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const double h = std::min(head, len / 2.5);
    const QBrush old = p.brush();
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF{a, a + u * h + n * h * 0.35, a + u * h - n * h * 0.35});
    p.drawPolygon(QPolygonF{b, b - u * h + n * h * 0.35, b - u * h - n * h * 0.35});
    p.setBrush(old);
}

void letter(QPainter &p, QPointF at, const QString &text)
{
    const QRectF r(at.x() - 300, at.y() - 150, 600, 300);
    p.drawText(r, Qt::AlignCenter, text);
}

// A dimension with its letter beside the middle, on the side `side` points to.
void dimension(QPainter &p, QPointF a, QPointF b, const QString &text, QPointF side)
{
    arrow(p, a, b, 90);
    letter(p, (a + b) / 2 + side, text);
}

QPolygonF hexagon(double cx, double cy, double flats, bool flatsTopBottom)
{
    const double r = flats / std::sqrt(3.0); // corner radius
    QPolygonF poly;
    for (int i = 0; i < 6; ++i) {
        const double angle = (flatsTopBottom ? 0.0 : 30.0) + 60.0 * i;
        const double rad = angle / shell::kDegreesPerRadian;
        poly << QPointF(cx + r * std::cos(rad), cy - r * std::sin(rad));
    }
    return poly;
}

void drawShape(QPainter &p, const Slot &s, const QBrush &fill)
{
    const double x = s.cx, y = s.cy, h = kHalf;
    const QPointF left(-160, 0);
    p.setBrush(fill);
    switch (s.shape) {
    case Shape::A:
        p.drawEllipse(QPointF(x, y), h, h);
        dimension(p, {x - h, y}, {x + h, y}, QStringLiteral("D"), {0, -130});
        break;
    case Shape::B:
    case Shape::C: {
        QPainterPath ring;
        ring.addEllipse(QPointF(x, y), h, h);
        ring.addEllipse(QPointF(x, y), h * 0.65, h * 0.65);
        p.drawPath(ring);
        dimension(p, {x - h, y - h - 90}, {x + h, y - h - 90}, QStringLiteral("D"), {0, -120});
        if (s.shape == Shape::B) {
            dimension(p, {x - h * 0.65, y}, {x + h * 0.65, y}, QStringLiteral("d"), {0, 120});
        } else {
            dimension(p, {x + h * 0.65, y}, {x + h, y}, QStringLiteral("t"), {0, 130});
        }
        break;
    }
    case Shape::D:
        p.drawRect(QRectF(x - h, y - h, 2 * h, 2 * h));
        dimension(p, {x - h - 100, y - h}, {x - h - 100, y + h}, QStringLiteral("s"), left);
        break;
    case Shape::E: {
        const double b = h * 0.6;
        p.drawRect(QRectF(x - b, y - h, 2 * b, 2 * h));
        dimension(p, {x - b - 100, y - h}, {x - b - 100, y + h}, QStringLiteral("h"), left);
        dimension(p, {x - b, y + h + 90}, {x + b, y + h + 90}, QStringLiteral("b"), {160, 100});
        break;
    }
    case Shape::F: {
        p.drawPolygon(hexagon(x, y, 2 * h, true));
        const double r = 2 * h / std::sqrt(3.0);
        dimension(p, {x - r - 100, y - h}, {x - r - 100, y + h}, QStringLiteral("s"), left);
        break;
    }
    case Shape::G: {
        const double flats = 2 * h * std::sqrt(3.0) / 2;
        p.drawPolygon(hexagon(x, y, flats, false));
        dimension(p, {x - flats / 2, y + h + 90}, {x + flats / 2, y + h + 90}, QStringLiteral("s"),
                  {160, 100});
        break;
    }
    case Shape::H: {
        p.drawPolygon(QPolygonF{{x, y - h}, {x + h, y}, {x, y + h}, {x - h, y}});
        dimension(p, {x - h - 70, y - 70}, {x - 70, y - h - 70}, QStringLiteral("s"), {-130, -130});
        break;
    }
    case Shape::I:
    case Shape::J: {
        const double b = h * 0.95, f = h * 0.22, w = h * 0.2;
        QPolygonF poly;
        if (s.shape == Shape::I)
            poly = {{x - b, y - h},         {x + b, y - h},         {x + b, y - h + f},
                    {x + w / 2, y - h + f}, {x + w / 2, y + h - f}, {x + b, y + h - f},
                    {x + b, y + h},         {x - b, y + h},         {x - b, y + h - f},
                    {x - w / 2, y + h - f}, {x - w / 2, y - h + f}, {x - b, y - h + f}};
        else
            poly = {{x - w / 2, y - h}, {x + w / 2, y - h},    {x + w / 2, y + h - f},
                    {x + b, y + h - f}, {x + b, y + h},        {x - b, y + h},
                    {x - b, y + h - f}, {x - w / 2, y + h - f}};
        p.drawPolygon(poly);
        dimension(p, {x - b - 100, y - h}, {x - b - 100, y + h}, QStringLiteral("h"), left);
        dimension(p, {x - b, y + h + 90}, {x + b, y + h + 90}, QStringLiteral("b"), {160, 100});
        const double fy = s.shape == Shape::I ? y - h : y + h - f;
        dimension(p, {x + b + 90, fy}, {x + b + 90, fy + f}, QStringLiteral("f"), {120, 0});
        const double wy = s.shape == Shape::I ? y : y - h * 0.4;
        dimension(p, {x - w / 2, wy}, {x + w / 2, wy}, QStringLiteral("w"), {170, 0});
        break;
    }
    case Shape::K: {
        const double b = h * 0.8, t = h * 0.18;
        QPainterPath tube;
        tube.addRect(QRectF(x - b, y - h, 2 * b, 2 * h));
        tube.addRect(QRectF(x - b + t, y - h + t, 2 * (b - t), 2 * (h - t)));
        p.drawPath(tube);
        dimension(p, {x - b - 100, y - h}, {x - b - 100, y + h}, QStringLiteral("h"), left);
        dimension(p, {x - b, y + h + 90}, {x + b, y + h + 90}, QStringLiteral("b"), {160, 100});
        dimension(p, {x + b - t, y}, {x + b, y}, QStringLiteral("t"), {150, 0});
        break;
    }
    case Shape::L: {
        const double b = h * 0.9, t = h * 0.2, c = h * 0.25;
        p.drawPolygon(QPolygonF{{x - b, y - h},
                                {x - b + t, y - h},
                                {x - b + t, y + h - c},
                                {x + b - t, y + h - c},
                                {x + b - t, y - h},
                                {x + b, y - h},
                                {x + b, y + h},
                                {x - b, y + h}});
        dimension(p, {x - b - 100, y - h}, {x - b - 100, y + h}, QStringLiteral("h"), left);
        dimension(p, {x - b, y + h + 90}, {x + b, y + h + 90}, QStringLiteral("b"), {160, 100});
        dimension(p, {x - b, y - h - 90}, {x - b + t, y - h - 90}, QStringLiteral("t"), {0, -130});
        dimension(p, {x, y + h - c}, {x, y + h}, QStringLiteral("c"), {0, -130});
        break;
    }
    }
}

} // namespace

DrawingColours beginShaftDrawing(QPainter &p, const QWidget &form)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1 / ui::kTwipsPerPixel, 1 / ui::kTwipsPerPixel);
    const DrawingColours colours{form.palette().color(QPalette::WindowText),
                                 form.palette().color(QPalette::Midlight)};
    p.setPen(QPen(colours.ink, 1.5 * ui::kTwipsPerPixel));
    return colours;
}

QRectF sectionsArea()
{
    return {120, 4740, 8160, 3400};
}

const std::vector<DimensionBox> &dimensionBoxes()
{
    static const std::vector<DimensionBox> boxes{
        {3, QStringLiteral("D"), 420, int(kRow1) - 142},
        {4, QStringLiteral("d"), 4080, int(kRow1) - 142},
        {5, QStringLiteral("t"), 6300, int(kRow1) - 142},
        {6, QStringLiteral("s, h"), 600, int(kRow2) - 142},
        {7, QStringLiteral("b"), 3300, int(kRow2) - 142},
        {8, QStringLiteral("s"), 6150, int(kRow2) - 142},
        {9, QStringLiteral("s"), 7620, int(kRow2) + 190},
        {10, QStringLiteral("h"), 360, int(kRow3) - 142},
        {11, QStringLiteral("f"), 2300, int(kRow3) - 330},
        {13, QStringLiteral("w"), 2300, int(kRow3) + 50},
        {12, QStringLiteral("b"), 4250, int(kRow3) - 142},
        {14, QStringLiteral("t"), 6050, int(kRow3) - 142},
        {15, QStringLiteral("c"), 7740, int(kRow3) - 330},
        {16, QStringLiteral("t"), 7740, int(kRow3) + 50},
    };
    return boxes;
}

QPointF shapeLetterPlace(Shape s)
{
    const Slot &sl = slot(s);
    return {sl.cx - 620, sl.cy - 420};
}

void drawSections(QPainter &p, const QColor &ink, const QColor &fill)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f = p.font();
    f.setPixelSize(180); // 12 pixels, in 1/1440 inch
    f.setBold(true);
    QFont small = f;
    small.setBold(false);
    small.setItalic(true);
    small.setPixelSize(165);
    p.setPen(QPen(ink, 15));
    for (const Slot &s : kSlots) {
        p.setFont(small);
        drawShape(p, s, QBrush(fill));
        p.setFont(f);
        const QPointF at = shapeLetterPlace(s.shape);
        p.drawText(QRectF(at.x() - 150, at.y() - 150, 300, 300), Qt::AlignCenter,
                   shapeLetter(s.shape));
    }
    // The letter of each box in front of it.
    p.setFont(small);
    for (const DimensionBox &b : dimensionBoxes())
        p.drawText(QRectF(b.x - 620, b.y, 600, kBoxHeight), Qt::AlignRight | Qt::AlignVCenter,
                   b.letter + QStringLiteral(" ="));
    p.restore();
}

// ---------------------------------------------------------------------------
// Load-case sketches
// ---------------------------------------------------------------------------

namespace
{

enum class Support { Free, Fixed, Pin, Prop };

struct Sketch {
    Support left, right;
    enum class Load { Point, Uniform, Rising, Moment, EndMoments, Movement } load;
    double at; // the load's place along the beam, 0 to 1
    bool position;
};

Sketch sketchOf(LoadCase c)
{
    using L = Sketch::Load;
    switch (c) {
    case LoadCase::A1:
        return {Support::Fixed, Support::Free, L::Moment, 1.0, false};
    case LoadCase::A2:
        return {Support::Fixed, Support::Free, L::Point, 1.0, false};
    case LoadCase::A3:
        return {Support::Fixed, Support::Free, L::Uniform, 0.5, false};
    case LoadCase::A4:
        return {Support::Free, Support::Free, L::EndMoments, 0.0, false};
    case LoadCase::A5:
        return {Support::Pin, Support::Pin, L::Point, 0.5, false};
    case LoadCase::A6:
        return {Support::Pin, Support::Pin, L::Uniform, 0.5, false};
    case LoadCase::A7:
        return {Support::Pin, Support::Pin, L::Point, 0.3, true};
    case LoadCase::B1:
        return {Support::Fixed, Support::Fixed, L::Uniform, 0.5, false};
    case LoadCase::B2:
        return {Support::Fixed, Support::Fixed, L::Point, 0.5, false};
    case LoadCase::B3:
        return {Support::Fixed, Support::Fixed, L::Point, 0.3, true};
    case LoadCase::B4:
        return {Support::Fixed, Support::Fixed, L::Movement, 1.0, false};
    case LoadCase::B5:
        return {Support::Fixed, Support::Fixed, L::Moment, 0.4, true};
    case LoadCase::B6:
        return {Support::Fixed, Support::Fixed, L::Rising, 1.0, false};
    case LoadCase::B7:
        return {Support::Fixed, Support::Prop, L::Point, 0.5, false};
    case LoadCase::B8:
        return {Support::Fixed, Support::Prop, L::Point, 0.35, true};
    case LoadCase::B9:
        return {Support::Fixed, Support::Prop, L::Uniform, 0.5, false};
    }
    return {Support::Free, Support::Free, L::Point, 0.5, false};
}

// The beam's ends and height inside r.
struct Frame {
    double x0, x1, y, t; // left and right ends, top of the beam, thickness
    double unit;         // a size for heads and supports
};

Frame frameOf(const QRectF &r)
{
    const double unit = std::min(r.width() / 16, r.height() / 6);
    return {r.left() + r.width() * 0.1, r.right() - r.width() * 0.1, r.top() + r.height() * 0.5,
            unit * 0.6, unit};
}

void drawArrowDown(QPainter &p, QPointF tip, double length, double head)
{
    p.drawLine(tip - QPointF(0, length), tip - QPointF(0, head * 0.8));
    const QBrush old = p.brush();
    p.setBrush(p.pen().color());
    p.drawPolygon(
        QPolygonF{tip, tip + QPointF(-head * 0.45, -head), tip + QPointF(head * 0.45, -head)});
    p.setBrush(old);
}

// A curved arrow about c: clockwise when `clockwise`.
void drawMoment(QPainter &p, QPointF c, double radius, bool clockwise)
{
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    // Qt angles: counter-clockwise from 3 o'clock, in 1/16 degree.
    const int start = 30 * 16, span = 240 * 16;
    p.drawArc(box, start, span);
    const double endDeg = clockwise ? 30 : 270;
    const double rad = endDeg / shell::kDegreesPerRadian;
    const QPointF tip(c.x() + radius * std::cos(rad), c.y() - radius * std::sin(rad));
    // Tangent direction of travel at the tip.
    const QPointF tangent =
        clockwise ? QPointF(std::sin(rad), std::cos(rad)) : QPointF(-std::sin(rad), -std::cos(rad));
    const QPointF n(-tangent.y(), tangent.x());
    const double h = radius * 0.55;
    const QBrush old = p.brush();
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF{tip, tip - tangent * h + n * h * 0.4, tip - tangent * h - n * h * 0.4});
    p.setBrush(old);
}

void drawSupport(QPainter &p, const Frame &f, bool leftEnd, Support s)
{
    const double x = leftEnd ? f.x0 : f.x1;
    const double u = f.unit;
    switch (s) {
    case Support::Free:
        break;
    case Support::Fixed: {
        const double dir = leftEnd ? -1 : 1;
        const double top = f.y - u * 1.6, bottom = f.y + f.t + u * 1.6;
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
        QPen thin = p.pen();
        thin.setWidthF(thin.widthF() * 0.7);
        p.save();
        p.setPen(thin);
        for (double yy = top; yy < bottom; yy += u * 0.45)
            p.drawLine(QPointF(x, yy + u * 0.45), QPointF(x + dir * u * 0.45, yy));
        p.restore();
        break;
    }
    case Support::Pin:
    case Support::Prop: {
        const QPointF top(x, f.y + f.t);
        const QBrush old = p.brush();
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF{top, top + QPointF(-u * 0.6, u), top + QPointF(u * 0.6, u)});
        p.setBrush(old);
        const double ground = top.y() + u * (s == Support::Prop ? 1.35 : 1.0);
        if (s == Support::Prop) {
            p.drawEllipse(QPointF(x - u * 0.3, top.y() + u * 1.17), u * 0.17, u * 0.17);
            p.drawEllipse(QPointF(x + u * 0.3, top.y() + u * 1.17), u * 0.17, u * 0.17);
        }
        p.drawLine(QPointF(x - u * 0.9, ground), QPointF(x + u * 0.9, ground));
        break;
    }
    }
}

} // namespace

double loadPlace(LoadCase c)
{
    const Sketch s = sketchOf(c);
    return 0.1 + 0.8 * s.at;
}

double positionDimensionY(const QRectF &r)
{
    const Frame f = frameOf(r);
    return f.y + f.t + f.unit * 2.3;
}

void drawLoadCase(QPainter &p, const QRectF &r, LoadCase c, const QColor &ink, const QColor &fill,
                  bool small)
{
    const Sketch s = sketchOf(c);
    const Frame f = frameOf(r);
    const double u = f.unit;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(ink, std::max(1.0, u * 0.07));
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    QFont letters = p.font();
    letters.setPixelSize(std::max(1, static_cast<int>(u * 0.5)));
    letters.setItalic(true);
    p.setFont(letters);

    // The beam; moved at its right end for the movement case.
    p.setBrush(fill);
    if (s.load == Sketch::Load::Movement) {
        const double drop = u * 1.2;
        QPainterPath beam;
        auto curve = [&](double offset) {
            QPainterPath path;
            path.moveTo(f.x0, f.y + offset);
            path.cubicTo(QPointF((f.x0 + f.x1) / 2, f.y + offset),
                         QPointF((f.x0 + f.x1) / 2, f.y + drop + offset),
                         QPointF(f.x1, f.y + drop + offset));
            return path;
        };
        QPainterPath top = curve(0), bottom = curve(f.t);
        beam = top;
        beam.lineTo(f.x1, f.y + drop + f.t);
        beam.connectPath(bottom.toReversed());
        beam.closeSubpath();
        p.drawPath(beam);
        // The end as it was, dashed, and the movement d.
        QPen dashed = pen;
        dashed.setStyle(Qt::DashLine);
        dashed.setWidthF(pen.widthF() * 0.6);
        p.save();
        p.setPen(dashed);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(f.x0, f.y, f.x1 - f.x0, f.t));
        p.restore();
        drawSupport(p, f, true, s.left);
        Frame moved = f;
        moved.y += drop;
        drawSupport(p, moved, false, s.right);
        const double ax = f.x1 + u * 1.3;
        arrow(p, QPointF(ax, f.y), QPointF(ax, f.y + drop), u * 0.4);
        if (!small)
            p.drawText(QRectF(ax + u * 0.2, f.y, u * 1.5, drop), Qt::AlignVCenter | Qt::AlignLeft,
                       QStringLiteral("d"));
        p.restore();
        return;
    }
    p.drawRect(QRectF(f.x0, f.y, f.x1 - f.x0, f.t));
    drawSupport(p, f, true, s.left);
    drawSupport(p, f, false, s.right);

    const double loadX = f.x0 + (f.x1 - f.x0) * s.at;
    const double arrowLength = u * 1.8;
    switch (s.load) {
    case Sketch::Load::Point:
        drawArrowDown(p, QPointF(loadX, f.y), arrowLength, u * 0.55);
        break;
    case Sketch::Load::Uniform:
    case Sketch::Load::Rising: {
        const int n = small ? 7 : 11;
        QPolygonF topLine;
        for (int i = 0; i <= n; ++i) {
            const double x = f.x0 + (f.x1 - f.x0) * i / n;
            const double len = s.load == Sketch::Load::Uniform
                                   ? arrowLength * 0.8
                                   : arrowLength * (0.15 + 0.85 * i / n);
            topLine << QPointF(x, f.y - len);
            if (len > u * 0.5)
                drawArrowDown(p, QPointF(x, f.y), len, u * 0.4);
        }
        p.drawPolyline(topLine);
        if (s.load == Sketch::Load::Rising)
            p.drawLine(QPointF(f.x0, f.y), topLine.first());
        break;
    }
    case Sketch::Load::Moment:
        drawMoment(p, QPointF(loadX, f.y + f.t / 2), u * 0.9, true);
        break;
    case Sketch::Load::EndMoments:
        drawMoment(p, QPointF(f.x0, f.y + f.t / 2), u * 0.9, true);
        drawMoment(p, QPointF(f.x1, f.y + f.t / 2), u * 0.9, false);
        break;
    case Sketch::Load::Movement:
        break;
    }
    // The position a of an offset load, from the left-hand end.
    if (s.position) {
        const double dy = positionDimensionY(r);
        QPen thin = pen;
        thin.setWidthF(pen.widthF() * 0.7);
        p.setPen(thin);
        p.drawLine(QPointF(f.x0, f.y + f.t), QPointF(f.x0, dy + u * 0.3));
        p.drawLine(QPointF(loadX, f.y + f.t), QPointF(loadX, dy + u * 0.3));
        arrow(p, QPointF(f.x0, dy), QPointF(loadX, dy), u * 0.4);
        if (!small) {
            p.drawText(QRectF(f.x0, dy - u * 1.1, loadX - f.x0, u), Qt::AlignCenter,
                       QStringLiteral("a"));
        }
    }
    p.restore();
}

} // namespace beams
