#include "forms/springs/spring_drawing.h"

#include "ui/canvas.h"
#include "ui/colours.h"

#include <QPainter>
#include <cmath>

namespace springs
{

namespace
{
// Dots larger than this (radius in device pixels) are painted as ellipses:
// a sprite that size would cost more memory than it saves time.
constexpr double kLargestSprite = 200;
// Sprites are kept for radii in steps of a quarter pixel; a picture uses one
// or two radii, so the cache is emptied when it grows past this.
constexpr std::size_t kMostSprites = 64;
} // namespace

QColor inkColour(Ink ink)
{
    switch (ink) {
    case Ink::Grey:
        return ui::MidGrey;
    case Ink::White:
        return ui::White;
    case Ink::Red:
        return ui::Red;
    case Ink::Green:
        return ui::Green;
    case Ink::Black:
        break;
    }
    return ui::Black;
}

void PictureCanvas::setArea(QSize logical, qreal devicePixelRatio)
{
    if (logical == logical_ && devicePixelRatio == ratio_ && !image_.isNull())
        return;
    logical_ = logical;
    ratio_ = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const QSize physical(qMax(1, qRound(logical.width() * ratio_)),
                         qMax(1, qRound(logical.height() * ratio_)));
    image_ = QImage(physical, QImage::Format_ARGB32_Premultiplied);
    sprites_.clear();
    clear();
}

void PictureCanvas::clear()
{
    if (!image_.isNull())
        image_.fill(ui::White);
}

const QImage &PictureCanvas::sprite(Ink ink, int quarterPixels)
{
    const auto key = std::make_pair(ink, quarterPixels);
    const auto found = sprites_.find(key);
    if (found != sprites_.end())
        return found->second;
    if (sprites_.size() >= kMostSprites)
        sprites_.clear();
    const double r = quarterPixels / 4.0;
    const int size = qMax(1, int(std::ceil(2 * r)));
    QImage s(size, size, QImage::Format_ARGB32_Premultiplied);
    s.fill(Qt::transparent);
    if (size <= 2) {
        s.fill(inkColour(ink));
    } else {
        QPainter p(&s);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(inkColour(ink));
        p.drawEllipse(QRectF(0, 0, size, size));
    }
    return sprites_.emplace(key, std::move(s)).first->second;
}

QRect PictureCanvas::paint(const Picture &picture)
{
    clear();
    if (image_.isNull())
        return {};
    QRectF covered;
    const auto cover = [&covered](const QRectF &r) {
        covered = covered.isNull() ? r : covered.united(r);
    };
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double scale = ratio_ / ui::kTwipsPerPixel; // device pixels per 1/1440 inch
    const QRectF bounds(QPointF(0, 0), QSizeF(image_.size()));
    const QImage *last = nullptr;
    QPoint lastAt;
    for (const Mark &m : picture) {
        switch (m.type) {
        case Mark::Type::Dot: {
            const double r = std::fabs(m.radius) * scale;
            const double x = m.x1 * scale, y = m.y1 * scale;
            if (x + r < 0 || y + r < 0 || x - r > bounds.width() || y - r > bounds.height())
                break;
            cover(QRectF(x - r - 1, y - r - 1, 2 * r + 2, 2 * r + 2));
            if (r > kLargestSprite) {
                p.setPen(Qt::NoPen);
                p.setBrush(inkColour(m.ink));
                p.drawEllipse(QPointF(x, y), r, r);
                last = nullptr;
                break;
            }
            const QImage &s = sprite(m.ink, int(std::lround(r * 4)));
            const QPoint at(int(std::lround(x - s.width() / 2.0)),
                            int(std::lround(y - s.height() / 2.0)));
            // Neighbouring dots of a run often fall on the same pixel.
            if (&s == last && at == lastAt)
                break;
            p.drawImage(at, s);
            last = &s;
            lastAt = at;
            break;
        }
        case Mark::Type::Line: {
            const QLineF l(m.x1 * scale, m.y1 * scale, m.x2 * scale, m.y2 * scale);
            if (!bounds.adjusted(-1, -1, 1, 1)
                     .intersects(QRectF(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1)))
                break;
            cover(QRectF(l.p1(), l.p2()).normalized().adjusted(-2, -2, 2, 2));
            QPen pen(inkColour(m.ink));
            pen.setWidthF(ratio_);
            p.setPen(pen);
            p.drawLine(l);
            break;
        }
        case Mark::Type::Box: {
            const QRectF box =
                QRectF(QPointF(m.x1 * scale, m.y1 * scale), QPointF(m.x2 * scale, m.y2 * scale))
                    .normalized()
                    .intersected(bounds);
            if (!box.isEmpty())
                p.fillRect(box, inkColour(m.ink));
            last = nullptr;
            break;
        }
        }
    }
    const QRectF logical(covered.x() / ratio_, covered.y() / ratio_, covered.width() / ratio_,
                         covered.height() / ratio_);
    return logical.toAlignedRect().intersected(QRect(QPoint(0, 0), logical_));
}

void PictureCanvas::drawOn(QPainter &painter) const
{
    if (image_.isNull())
        return;
    if (ratio_ == 1)
        painter.drawImage(QPoint(0, 0), image_);
    else
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(logical_)), image_);
}

} // namespace springs
