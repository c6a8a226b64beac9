// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/springs/spring_drawing.h"

#include "ui/canvas.h"
#include "ui/colours.h"

#include <QPainter>

namespace springs
{

void PictureCanvas::setArea(QSize logical, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    if (logical == logical_ && ratio == ratio_)
        return;
    logical_ = logical;
    ratio_ = ratio;
    image_ = QImage();
}

void PictureCanvas::clear()
{
    strokes_.clear();
    image_ = QImage();
}

QRegion PictureCanvas::setFrame(drawing::Strokes picture)
{
    strokes_ = std::move(picture);
    image_ = QImage();
    return ui::strokesRegion(strokes_) & QRect(QPoint(0, 0), logical_);
}

const QImage &PictureCanvas::image() const
{
    if (image_.isNull() && !logical_.isEmpty()) {
        image_ = QImage(qRound(logical_.width() * ratio_), qRound(logical_.height() * ratio_),
                        QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio_);
        QPainter p(&image_);
        drawOn(p, QRect(QPoint(0, 0), logical_));
    }
    return image_;
}

void PictureCanvas::drawOn(QPainter &painter, const QRegion &part) const
{
    const QRegion area = part & QRect(QPoint(0, 0), logical_);
    if (area.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // One rectangle at a time: within a clip of one rectangle the painter
    // lays each dot on directly, where a clip of several takes a slower way
    // for every dot; the dots outside the rectangle are left out.
    for (const QRect &r : area) {
        painter.setClipRect(r);
        painter.fillRect(r, ui::White);
        ui::paintStrokes(painter, strokes_);
    }
    painter.restore();
}

} // namespace springs
