// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/canvas.h"

#include "core/shell/checked.h"
#include "core/shell/units.h"

#include "ui/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

namespace ui
{

namespace
{
// Anything further out than this is far outside every form: skipped rather
// than handed to the raster engine.
constexpr double kFarOut = 1.0e7;

bool usable(double v)
{
    return std::isfinite(v) && std::fabs(v) < kFarOut;
}

QPointF px(double x, double y)
{
    return {x / kTwipsPerPixel, y / kTwipsPerPixel};
}

QPen roundPen(const QColor &c, int width)
{
    QPen p(c);
    p.setWidth(width < 1 ? 1 : width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// The font of a text at a size in points: its character height points * 20
// units, rounded to whole pixels halves to even.
QFont textFont(const QString &fontName, double points, bool bold = false, bool italic = false)
{
    const double pixels = std::nearbyint(points * 20.0 / kTwipsPerPixel);
    QFont f = fontFor(fontName.left(31), 8, bold);
    f.setPixelSize(qBound(1, static_cast<int>(std::fabs(pixels)), 2000));
    if (italic)
        f.setItalic(true);
    return f;
}

// Text at (x, y), its character height points * 20 units rounded halves to
// even, turned by angleDegrees counter-clockwise.
void turnedText(QPainter &p, double x, double y, double points, double angleDegrees,
                const QString &fontName, const QString &text, const QColor &colour,
                bool bold = false, bool italic = false)
{
    const QFont f = textFont(fontName, points, bold, italic);
    p.save();
    p.setFont(f);
    p.setPen(colour);
    p.translate(px(x, y));
    p.rotate(-angleDegrees);
    p.drawText(QPointF(0, QFontMetricsF(f, p.device()).ascent()), text);
    p.restore();
}

// A text stroke: one not turned is drawn as print draws, at its place
// rather than through a moved painter (which can shift a glyph by a
// fraction of a pixel on a scaled screen).
void strokeText(QPainter &p, const drawing::Stroke &s, const QColor &colour)
{
    if (s.angle != 0) {
        turnedText(p, s.x1, s.y1, s.points, s.angle, s.font, s.text, colour, s.bold, s.italic);
        return;
    }
    const QFont f = textFont(s.font, s.points, s.bold, s.italic);
    p.save();
    p.setFont(f);
    p.setPen(colour);
    p.drawText(px(s.x1, s.y1) + QPointF(0, QFontMetricsF(f, p.device()).ascent()), s.text);
    p.restore();
}

bool usable(const drawing::Stroke &s)
{
    for (const drawing::Stroke::Step &step : s.path)
        if (!usable(step.x) || !usable(step.y) || !usable(step.cx1) || !usable(step.cy1) ||
            !usable(step.cx2) || !usable(step.cy2))
            return false;
    return usable(s.x1) && usable(s.y1) && usable(s.x2) && usable(s.y2) && std::isfinite(s.start) &&
           std::isfinite(s.end) && std::isfinite(s.points) && std::isfinite(s.angle) &&
           std::isfinite(s.widthUnits) && s.widthUnits < kFarOut;
}

// The pen of a stroke's lines and outlines; one with a width in units is
// for a painter that works in units.
QPen strokePen(const drawing::Stroke &s, const QColor &colour)
{
    using Corners = drawing::Stroke::Corners;
    if (s.widthUnits <= 0 && s.corners == Corners::Round && s.dash == drawing::Stroke::Dash::Solid)
        return roundPen(colour, s.width);
    QPen p = roundPen(colour, s.width);
    if (s.widthUnits > 0)
        p.setWidthF(s.widthUnits);
    if (s.corners != Corners::Round) {
        p.setCapStyle(Qt::SquareCap);
        p.setJoinStyle(s.corners == Corners::Mitred ? Qt::MiterJoin : Qt::BevelJoin);
    }
    if (s.dash == drawing::Stroke::Dash::Dashed)
        p.setStyle(Qt::DashLine);
    else if (s.dash == drawing::Stroke::Dash::DashDot)
        p.setStyle(Qt::DashDotLine);
    else if (s.dash == drawing::Stroke::Dash::Dotted)
        p.setStyle(Qt::DotLine);
    return p;
}

// The path of a stroke, its units divided by d.
QPainterPath pathOf(const drawing::Stroke &s, double d)
{
    using Op = drawing::Stroke::Step::Op;
    const auto px = [d](double x, double y) { return QPointF(x / d, y / d); };
    QPainterPath path;
    for (const drawing::Stroke::Step &step : s.path) {
        switch (step.op) {
        case Op::MoveTo:
            path.moveTo(px(step.x, step.y));
            break;
        case Op::LineTo:
            path.lineTo(px(step.x, step.y));
            break;
        case Op::CurveTo:
            path.cubicTo(px(step.cx1, step.cy1), px(step.cx2, step.cy2), px(step.x, step.y));
            break;
        case Op::Close:
            path.closeSubpath();
            break;
        case Op::Ellipse:
            path.addEllipse(px(step.x, step.y), step.cx1 / d, step.cy1 / d);
            break;
        case Op::Box:
            path.addRect(QRectF(px(step.x, step.y), px(step.cx1, step.cy1)).normalized());
            break;
        }
    }
    return path;
}

// Text placed in a box, drawn in 1/1440 inch so that any size in points
// keeps its exact height.
void boxedText(QPainter &p, const drawing::Stroke &s, const QColor &colour)
{
    QFont f = fontFor(s.font.left(31), 8, s.bold);
    f.setPixelSize(qBound(1, static_cast<int>(std::lround(std::fabs(s.points) * 20.0)), 30000));
    if (s.italic)
        f.setItalic(true);
    int align = Qt::AlignVCenter;
    switch (s.align) {
    case drawing::Stroke::Align::Left:
        align |= Qt::AlignLeft;
        break;
    case drawing::Stroke::Align::Centre:
        align |= Qt::AlignHCenter;
        break;
    case drawing::Stroke::Align::Right:
        align |= Qt::AlignRight;
        break;
    }
    p.save();
    if (s.wholePixels) {
        // As text strokes and the forms' controls have it, laid out in pixels.
        p.setFont(textFont(s.font, s.points, s.bold, s.italic));
        p.setPen(colour);
        p.drawText(QRectF(px(s.x1, s.y1), px(s.x2, s.y2)).normalized(), align, s.text);
        p.restore();
        return;
    }
    p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2)).normalized(), align, s.text);
    p.restore();
}

// Qt counts angles in sixteenths of a degree, counter-clockwise on screen.
int sixteenths(double radians)
{
    return static_cast<int>(std::lround(radians * 180.0 / shell::kPi * 16.0));
}

// Dots come by the thousand (a spring is drawn of them, frame after frame),
// so each is a copy of one disc painted beforehand for its colour and size,
// on the nearest device pixel, rather than an ellipse of its own.
// Dots larger than this (radius in device pixels) are painted as ellipses:
// a copy that size would cost more memory than it saves time.
constexpr double kLargestSprite = 200;
// Discs are kept for radii in steps of a quarter pixel; a drawing uses one or
// two radii, so the store is emptied when it grows past this.
constexpr std::size_t kMostSprites = 64;

struct SpriteKey {
    drawing::Rgb colour;
    int quarterPixels = 0;
    bool smooth = false;
    bool operator<(const SpriteKey &o) const
    {
        return std::tie(colour.red, colour.green, colour.blue, quarterPixels, smooth) <
               std::tie(o.colour.red, o.colour.green, o.colour.blue, o.quarterPixels, o.smooth);
    }
    bool operator==(const SpriteKey &) const = default;
};

const QImage &sprite(const SpriteKey &key)
{
    thread_local std::map<SpriteKey, QImage> sprites;
    const auto found = sprites.find(key);
    if (found != sprites.end())
        return found->second;
    if (sprites.size() >= kMostSprites)
        sprites.clear();
    const QColor colour = toQColor(key.colour);
    const int size = qMax(1, int(std::ceil(key.quarterPixels / 2.0)));
    QImage s(size, size, QImage::Format_ARGB32_Premultiplied);
    s.fill(Qt::transparent);
    if (size <= 2) {
        s.fill(colour);
    } else {
        QPainter p(&s);
        p.setRenderHint(QPainter::Antialiasing, key.smooth);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QRectF(0, 0, size, size));
    }
    return sprites.emplace(key, std::move(s)).first->second;
}

// Paints a run of dots, in device pixels.
void paintDots(QPainter &p, const drawing::Stroke &run)
{
    if (!usable(run.x2))
        return;
    const QTransform device = p.deviceTransform();
    const double scale = device.m11() / kTwipsPerPixel; // device pixels per unit
    const double r = std::fabs(run.x2) * scale;
    if (device.type() > QTransform::TxScale || device.m22() != device.m11() || !(scale > 0) ||
        r > kLargestSprite) {
        // Turned, stretched or large: each dot an ellipse of its own.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(run.colour));
        const double rx = std::fabs(run.x2);
        for (const drawing::Point &c : run.centres)
            if (usable(c.x) && usable(c.y))
                p.drawEllipse(QRectF(px(c.x - rx, c.y - rx), px(c.x + rx, c.y + rx)));
        p.restore();
        return;
    }
    // Dots outside the painter's clip are left out before their pixel is
    // worked out (the clip in device pixels).
    const bool cull = p.hasClipping();
    const QRect within = cull ? device.mapRect(p.clipBoundingRect()).toAlignedRect() : QRect();
    const double left = within.left() - r - 2, right = within.right() + r + 2;
    const double top = within.top() - r - 2, bottom = within.bottom() + r + 2;
    const QImage &image =
        sprite({run.colour, int(std::lround(r * 4)), p.testRenderHint(QPainter::Antialiasing)});
    const double halfWidth = image.width() / 2.0, halfHeight = image.height() / 2.0;
    p.save();
    p.setWorldTransform(device.inverted() * p.worldTransform()); // device pixels from here
    QPoint lastAt(std::numeric_limits<int>::min(), 0);
    for (const drawing::Point &c : run.centres) {
        if (!usable(c.x) || !usable(c.y))
            continue;
        const double x = c.x * scale + device.dx(), y = c.y * scale + device.dy();
        if (cull && (x < left || x > right || y < top || y > bottom))
            continue;
        const QPoint at(int(std::lround(x - halfWidth)), int(std::lround(y - halfHeight)));
        // Neighbouring dots often fall on the same pixel.
        if (at == lastAt)
            continue;
        p.drawImage(at, image);
        lastAt = at;
    }
    p.restore();
}
} // namespace

QColor toQColor(drawing::Rgb c)
{
    return QColor(qBound(0, c.red, 255), qBound(0, c.green, 255), qBound(0, c.blue, 255));
}

void paintStrokes(QPainter &p, const drawing::Strokes &strokes)
{
    using Kind = drawing::Stroke::Kind;
    for (const drawing::Stroke &s : strokes) {
        if (s.kind == Kind::Dots) {
            paintDots(p, s);
            continue;
        }
        if (!usable(s))
            continue;
        // A stroke whose width is given in units is drawn in units, so that
        // its lines and curves come out alike at every scale.
        const bool inUnits = s.widthUnits > 0 && s.kind != Kind::Text && s.kind != Kind::BoxText;
        const double d = inUnits ? 1.0 : kTwipsPerPixel;
        const auto at = [d](double x, double y) { return QPointF(x / d, y / d); };
        if (inUnits) {
            p.save();
            p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
        }
        const QColor colour = toQColor(s.colour);
        if (s.outline)
            p.setPen(strokePen(s, colour));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(s.fill ? QBrush(toQColor(*s.fill)) : QBrush(Qt::NoBrush));
        const QRectF around(at(s.x1 - std::fabs(s.x2), s.y1 - std::fabs(s.y2)),
                            at(s.x1 + std::fabs(s.x2), s.y1 + std::fabs(s.y2)));
        switch (s.kind) {
        case Kind::Line:
            p.drawLine(at(s.x1, s.y1), at(s.x2, s.y2));
            break;
        case Kind::Box:
            p.drawRect(QRectF(at(s.x1, s.y1), at(s.x2, s.y2)).normalized());
            break;
        case Kind::Ellipse:
            p.drawEllipse(around);
            break;
        case Kind::Arc: {
            constexpr double twoPi = 2 * shell::kPi;
            double span = std::fmod(s.end - s.start, twoPi);
            if (span < 0)
                span += twoPi;
            if (span == 0 && s.end != s.start)
                span = twoPi;
            p.drawArc(around, sixteenths(s.start), sixteenths(span));
            break;
        }
        case Kind::Dots:
            break;
        case Kind::Text:
            strokeText(p, s, colour);
            break;
        case Kind::Path:
            p.drawPath(pathOf(s, d));
            break;
        case Kind::BoxText:
            boxedText(p, s, colour);
            break;
        }
        if (inUnits)
            p.restore();
    }
}

namespace
{

// A part of the surface in stroke units; empty until something covers it.
struct Extent {
    double left = kFarOut, top = kFarOut, right = -kFarOut, bottom = -kFarOut;
    bool empty() const { return left > right || top > bottom; }
    void cover(double x1, double y1, double x2, double y2, double margin)
    {
        left = std::min({left, x1 - margin, x2 - margin});
        right = std::max({right, x1 + margin, x2 + margin});
        top = std::min({top, y1 - margin, y2 - margin});
        bottom = std::max({bottom, y1 + margin, y2 + margin});
    }
    void cover(const Extent &e) { cover(e.left, e.top, e.right, e.bottom, 0); }
    bool near(const Extent &e, double gap) const
    {
        return e.left <= right + gap && left <= e.right + gap && e.top <= bottom + gap &&
               top <= e.bottom + gap;
    }
    QRect pixels() const
    {
        if (empty())
            return {};
        return QRectF(px(left, top), px(right, bottom)).toAlignedRect();
    }
};

// What painting one stroke can change.
Extent strokeExtent(const drawing::Stroke &s)
{
    using Kind = drawing::Stroke::Kind;
    Extent e;
    if (s.kind == Kind::Dots) { // a pixel around them for rounding
        if (!usable(s.x2))
            return e;
        const double around = std::fabs(s.x2) + kTwipsPerPixel;
        for (const drawing::Point &c : s.centres)
            if (usable(c.x) && usable(c.y))
                e.cover(c.x, c.y, c.x, c.y, around);
        return e;
    }
    if (!usable(s))
        return e;
    // The pen, and a pixel for rounding.
    const double pen =
        (s.widthUnits > 0 ? s.widthUnits / 2 : std::max(1, s.width) / 2.0 * kTwipsPerPixel) +
        kTwipsPerPixel;
    switch (s.kind) {
    case Kind::Line:
    case Kind::Box:
        e.cover(s.x1, s.y1, s.x2, s.y2, pen);
        break;
    case Kind::Ellipse:
    case Kind::Arc:
        e.cover(s.x1 - std::fabs(s.x2), s.y1 - std::fabs(s.y2), s.x1 + std::fabs(s.x2),
                s.y1 + std::fabs(s.y2), pen);
        break;
    case Kind::Dots:
        break;
    case Kind::Text: {
        const QFont f = textFont(s.font, s.points, s.bold, s.italic);
        QTransform turn;
        turn.translate(s.x1 / kTwipsPerPixel, s.y1 / kTwipsPerPixel);
        turn.rotate(-s.angle);
        const QFontMetricsF fm(f);
        const QRectF r =
            turn.mapRect(fm.boundingRect(s.text).translated(0, fm.ascent())).adjusted(-2, -2, 2, 2);
        e.cover(r.left() * kTwipsPerPixel, r.top() * kTwipsPerPixel, r.right() * kTwipsPerPixel,
                r.bottom() * kTwipsPerPixel, 0);
        break;
    }
    case Kind::BoxText: // about its box
        e.cover(s.x1, s.y1, s.x2, s.y2, 2 * kTwipsPerPixel);
        break;
    case Kind::Path: {
        const QRectF r = pathOf(s, 1).controlPointRect();
        e.cover(r.left(), r.top(), r.right(), r.bottom(), pen);
        break;
    }
    }
    return e;
}

} // namespace

QRect strokesBounds(const drawing::Strokes &strokes)
{
    Extent all;
    for (const drawing::Stroke &s : strokes)
        all.cover(strokeExtent(s));
    return all.pixels();
}

QRegion strokesRegion(const drawing::Strokes &strokes)
{
    // Strokes within a few pixels of the group before them join it; a
    // drawing of scattered groups beyond this many is taken as one.
    constexpr double kGap = 4 * kTwipsPerPixel;
    constexpr int kMostGroups = 16;
    std::vector<Extent> groups;
    Extent all;
    for (const drawing::Stroke &s : strokes) {
        const Extent e = strokeExtent(s);
        if (e.empty())
            continue;
        all.cover(e);
        if (!groups.empty() && groups.back().near(e, kGap))
            groups.back().cover(e);
        else
            groups.push_back(e);
    }
    if (groups.size() > std::size_t(kMostGroups))
        return all.pixels();
    QRegion region;
    for (const Extent &g : groups)
        region += g.pixels();
    return region;
}

Canvas::Canvas(QWidget *owner)
    : owner_(owner), font_(fontFor(QStringLiteral("MS Sans Serif"), 8.25))
{
}

qreal Canvas::pixelRatio() const
{
    return owner_ ? owner_->devicePixelRatioF() : 1.0;
}

QSize Canvas::physicalSize() const
{
    const qreal dpr = pixelRatio();
    return {qMax(1, qRound(logical_.width() * dpr)), qMax(1, qRound(logical_.height() * dpr))};
}

void Canvas::resize(QSize logical)
{
    logical_ = logical;
    // A change of screen scale: what is held is kept, at the new scale.
    if (!image_.isNull() && image_.devicePixelRatio() != pixelRatio()) {
        const QRect part = held_;
        held_ = QRect();
        QImage old = image_;
        image_ = QImage();
        hold(part);
        QPainter p(&image_);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(part.size())), old);
    }
}

void Canvas::setBackground(const QColor &colour)
{
    background_ = colour;
}

void Canvas::hold(const QRect &part)
{
    if (!image_.isNull() && held_.contains(part))
        return;
    // Grown in steps of 64 pixels, so a drawing made stroke by stroke is not
    // copied at every stroke; and, on the side it grows, by half what it
    // holds, so one that keeps growing (a chart drawn across tick by tick)
    // is copied a few times rather than at every step.
    constexpr int step = 64;
    QRect want = image_.isNull() ? part : held_.united(part);
    if (!image_.isNull()) {
        const int across = qMax(step, held_.width() / 2), down = qMax(step, held_.height() / 2);
        if (want.left() < held_.left())
            want.setLeft(want.left() - across);
        if (want.right() > held_.right())
            want.setRight(want.right() + across);
        if (want.top() < held_.top())
            want.setTop(want.top() - down);
        if (want.bottom() > held_.bottom())
            want.setBottom(want.bottom() + down);
    }
    want.setLeft(qMax(0, want.left()) / step * step);
    want.setTop(qMax(0, want.top()) / step * step);
    want.setRight((want.right() / step + 1) * step - 1);
    want.setBottom((want.bottom() / step + 1) * step - 1);
    want &= QRect(QPoint(0, 0), logical_);
    const qreal dpr = pixelRatio();
    QImage next(qMax(1, qRound(want.width() * dpr)), qMax(1, qRound(want.height() * dpr)),
                QImage::Format_ARGB32_Premultiplied);
    next.setDevicePixelRatio(dpr);
    next.fill(background_);
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(QPointF(held_.topLeft() - want.topLeft()), image_);
    }
    image_ = next;
    held_ = want;
}

QRect Canvas::reach(const QRectF &touched) const
{
    const double margin = drawWidth_ / 2.0 + 2.0;
    return touched.normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

bool Canvas::begin(QPainter &painter, const QRectF &touched)
{
    const QRect part = reach(touched) & QRect(QPoint(0, 0), logical_);
    if (part.isEmpty())
        return false;
    hold(part);
    if (!painter.begin(&image_))
        return false;
    painter.translate(-QPointF(held_.topLeft()));
    painter.setRenderHint(QPainter::Antialiasing, false);
    return true;
}

QImage Canvas::image() const
{
    QImage whole(physicalSize(), QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(pixelRatio());
    whole.fill(background_);
    if (!image_.isNull()) {
        QPainter p(&whole);
        p.drawImage(QPointF(held_.topLeft()), image_);
    }
    return whole;
}

void Canvas::changed(const QRectF &touched)
{
    repaintOwner(reach(touched));
}

void Canvas::changed()
{
    if (owner_)
        repaintOwner(owner_->rect());
}

void Canvas::repaintOwner(const QRect &part)
{
    if (!owner_)
        return;
    if (pace_ == 0) {
        owner_->update(part);
        return;
    }
    if (part.isEmpty())
        return;
    const bool onItsWay = !due_.isEmpty();
    due_ |= part;
    if (onItsWay)
        return;
    // The owner's own timer: it ends with the owner, as the canvas does.
    QTimer::singleShot(pace_, owner_, [this] {
        owner_->update(due_);
        due_ = QRect();
    });
}

QPen Canvas::pen(const QColor &c) const
{
    return roundPen(c, drawWidth_);
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<QColor> colour)
{
    if (!usable(x1) || !usable(y1) || !usable(x2) || !usable(y2))
        return;
    const QRectF touched(px(x1, y1), px(x2, y2));
    QPainter p;
    if (begin(p, touched)) {
        p.setPen(pen(colour.value_or(fore_)));
        p.drawLine(px(x1, y1), px(x2, y2));
    }
    current_ = QPointF(x2, y2);
    changed(touched);
}

void Canvas::lineTo(double x, double y, std::optional<QColor> colour)
{
    line(current_.x(), current_.y(), x, y, colour);
}

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<QColor> colour,
                 BoxStyle style)
{
    if (!usable(x1) || !usable(y1) || !usable(x2) || !usable(y2))
        return;
    const QColor c = colour.value_or(fore_);
    const QRectF r = QRectF(px(x1, y1), px(x2, y2)).normalized();
    QPainter p;
    if (begin(p, r)) {
        if (style == BoxStyle::Filled) {
            p.setPen(pen(c));
            p.setBrush(c);
        } else {
            p.setPen(pen(c));
            p.setBrush(fillSolid_ ? QBrush(fillColor_) : QBrush(Qt::NoBrush));
        }
        p.drawRect(r);
    }
    current_ = QPointF(x2, y2);
    changed(r);
}

void Canvas::circle(double cx, double cy, double radius, std::optional<QColor> colour,
                    std::optional<double> start, std::optional<double> end, double aspect)
{
    if (!usable(cx) || !usable(cy) || !usable(radius) || !std::isfinite(aspect) || aspect <= 0)
        return;
    if ((start && !std::isfinite(*start)) || (end && !std::isfinite(*end)))
        return;
    current_ = QPointF(cx, cy);
    const double r = std::fabs(radius);
    double rx = r, ry = r;
    if (aspect > 1)
        rx = r / aspect;
    else if (aspect < 1)
        ry = r * aspect;
    const QRectF rect(px(cx - rx, cy - ry), px(cx + rx, cy + ry));
    const QColor c = colour.value_or(fore_);
    QPainter p;
    if (!begin(p, rect))
        return;
    p.setPen(pen(c));
    p.setBrush(fillSolid_ ? QBrush(fillColor_) : QBrush(Qt::NoBrush));
    if (!start && !end) {
        p.drawEllipse(rect);
    } else {
        constexpr double twoPi = 2 * shell::kPi;
        const double a0 = std::fabs(start.value_or(0.0));
        const double a1 = std::fabs(end.value_or(twoPi));
        double span = std::fmod(a1 - a0, twoPi);
        if (span < 0)
            span += twoPi;
        if (span == 0 && a1 != a0)
            span = twoPi;
        // Qt counts angles in sixteenths of a degree, counter-clockwise on screen.
        const int qStart = static_cast<int>(std::lround(a0 * 180.0 / shell::kPi * 16.0));
        const int qSpan = static_cast<int>(std::lround(span * 180.0 / shell::kPi * 16.0));
        const bool startRadius = start && *start < 0;
        const bool endRadius = end && *end < 0;
        if (startRadius && endRadius) {
            p.drawPie(rect, qStart, qSpan); // a closed sector, filled by the fill style
        } else {
            p.drawArc(rect, qStart, qSpan);
            const QPointF centre = rect.center();
            for (const double *angle : {startRadius ? &a0 : nullptr, endRadius ? &a1 : nullptr}) {
                if (angle)
                    p.drawLine(centre, centre + QPointF(std::cos(*angle) * rect.width() / 2,
                                                        -std::sin(*angle) * rect.height() / 2));
            }
        }
    }
    changed(rect);
}

void Canvas::printAt(double x, double y, const QString &text)
{
    const auto ix = Module1::toInt32(x, Module1::Rounding::HalfEven);
    const auto iy = Module1::toInt32(y, Module1::Rounding::HalfEven);
    if (!ix || !iy)
        return;
    setCurrent(*ix, *iy);
    print(text);
}

void Canvas::print(const QString &text)
{
    if (!usable(current_.x()) || !usable(current_.y()))
        return;
    // Measured as on any image the text is painted on.
    static const QImage measure(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetricsF fm(font_, &measure);
    const QPointF at = px(current_.x(), current_.y());
    const double advance = fm.horizontalAdvance(text);
    // Italic overhangs and accents reach a little beyond the advance.
    const QRectF touched =
        QRectF(at, QSizeF(advance, fm.height())).adjusted(-fm.height() / 2, 0, fm.height() / 2, 0);
    QPainter p;
    if (begin(p, touched)) {
        p.setFont(font_);
        p.setPen(fore_);
        p.drawText(at + QPointF(0, fm.ascent()), text);
    }
    current_.setX(current_.x() + advance * kTwipsPerPixel);
    changed(touched);
}

void Canvas::angledText(double x, double y, double points, double angleDegrees,
                        const QString &fontName, const QString &text)
{
    if (!usable(x) || !usable(y) || !std::isfinite(points) || !std::isfinite(angleDegrees))
        return;
    current_ = QPointF(x, y);
    // Turned about its top left corner, the text stays within its diagonal
    // of that corner.
    const QFontMetricsF fm(textFont(fontName, points));
    const double reach = std::hypot(fm.horizontalAdvance(text), fm.height()) + fm.height();
    const QPointF at = px(x, y);
    const QRectF touched(at - QPointF(reach, reach), at + QPointF(reach, reach));
    QPainter p;
    if (!begin(p, touched))
        return;
    turnedText(p, x, y, points, angleDegrees, fontName, text, fore_);
    changed(touched);
}

drawing::Rgb toRgb(const QColor &c)
{
    return {c.red(), c.green(), c.blue()};
}

drawing::Extent textExtent(const drawing::Stroke &text)
{
    const QFontMetricsF metrics(textFont(text.font, text.points, text.bold, text.italic));
    return {metrics.horizontalAdvance(text.text) * kTwipsPerPixel,
            metrics.height() * kTwipsPerPixel};
}

void Canvas::draw(const drawing::Strokes &strokes)
{
    if (strokes.empty())
        return;
    const QRect touched = strokesBounds(strokes);
    QPainter p;
    if (begin(p, touched))
        paintStrokes(p, strokes);
    changed(touched);
}

void Canvas::clear()
{
    const bool drawn = !image_.isNull();
    image_ = QImage(); // the background alone needs no image
    held_ = QRect();
    current_ = QPointF(0, 0);
    if (drawn)
        changed();
}

void Canvas::paint(QPainter &painter, const QRect &part) const
{
    const QRect area = part.isNull() ? QRect(QPoint(0, 0), logical_) : part;
    const QRect drawn = image_.isNull() ? QRect() : area & held_;
    if (drawn != area)
        painter.fillRect(area, background_);
    if (drawn.isEmpty())
        return;
    const qreal dpr = image_.devicePixelRatio();
    const QRect inImage = drawn.translated(-held_.topLeft());
    const QRectF source(inImage.x() * dpr, inImage.y() * dpr, inImage.width() * dpr,
                        inImage.height() * dpr);
    // Within a clip of one rectangle Qt copies the picture's rows straight
    // on; within a window's repaint of several rectangles it would take a
    // slower way for every pixel.
    painter.save();
    painter.setClipRect(drawn, Qt::IntersectClip); // the whole rectangle when none is set
    painter.drawImage(QRectF(drawn), image_, source);
    painter.restore();
}

} // namespace ui
