// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/springs/spring_drawing.h"

#include "ui/canvas.h"
#include "ui/colours.h"

#include <QPainter>

namespace springs
{

void PictureCanvas::setArea(QSize logical, qreal devicePixelRatio)
{
    if (logical == logical_ && devicePixelRatio == ratio_ && !image_.isNull())
        return;
    logical_ = logical;
    ratio_ = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const QSize physical(qMax(1, qRound(logical.width() * ratio_)),
                         qMax(1, qRound(logical.height() * ratio_)));
    // Opaque, so that laying it on the window is a copy, not a blend.
    image_ = QImage(physical, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    clear();
}

void PictureCanvas::clear()
{
    if (!image_.isNull())
        image_.fill(ui::White);
    drawn_ = {};
}

QRect PictureCanvas::paint(const drawing::Strokes &picture)
{
    if (image_.isNull())
        return {};
    QPainter p(&image_);
    // Only the last picture's part is cleared: a frame of the animation
    // touches a small part of a tall area.
    if (!drawn_.isEmpty())
        p.fillRect(drawn_, ui::White);
    p.setRenderHint(QPainter::Antialiasing, false);
    ui::paintStrokes(p, picture);
    drawn_ = ui::strokesBounds(picture).intersected(QRect(QPoint(0, 0), logical_));
    return drawn_;
}

void PictureCanvas::drawOn(QPainter &painter, const QRect &part) const
{
    if (image_.isNull())
        return;
    const QRect area =
        QRect(QPoint(0, 0), logical_) & (part.isNull() ? QRect(QPoint(0, 0), logical_) : part);
    if (area.isEmpty())
        return;
    const QRectF source(area.x() * ratio_, area.y() * ratio_, area.width() * ratio_,
                        area.height() * ratio_);
    painter.drawImage(QRectF(area), image_, source);
}

} // namespace springs
