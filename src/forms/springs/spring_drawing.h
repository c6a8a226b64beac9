// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture area of the spring form: an image of the form's drawing area,
// painted afresh from the core's stroke list for every frame of the
// animation, and laid on the window at each paint event.

#include "core/drawing/strokes.h"

#include <QImage>
#include <QRect>

class QPainter;

namespace springs
{

class PictureCanvas
{
  public:
    // The drawing area: from the form's top left, `logical` pixels in size,
    // at the screen's device-pixel ratio. The picture is kept if nothing changed.
    void setArea(QSize logical, qreal devicePixelRatio);
    QSize area() const { return logical_; }

    // Blank (white).
    void clear();
    // Clears what the last picture covered, then paints the strokes in
    // order. Returns the part of the area (logical pixels) the picture covers.
    QRect paint(const drawing::Strokes &picture);

    // The image in device pixels.
    const QImage &image() const { return image_; }
    // Draws the part of the image within `part` (logical pixels, the whole
    // area when null) onto a widget's painter at the form's top left.
    void drawOn(QPainter &painter, const QRect &part = {}) const;

  private:
    QSize logical_;
    qreal ratio_ = 1;
    QImage image_;
    QRect drawn_; // what the last picture covered, in logical pixels
};

} // namespace springs
