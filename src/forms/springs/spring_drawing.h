// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture area of the spring form: the core's stroke list for the
// current frame of the animation, painted straight onto the window at each
// paint event (a white area with the spring on it), so that a frame costs
// one painting of its dots and no copy of a picture.

#include "core/drawing/strokes.h"

#include <QImage>
#include <QRect>
#include <QRegion>

class QPainter;

namespace springs
{

class PictureCanvas
{
  public:
    // The drawing area: from the form's top left, `logical` pixels in size,
    // at the screen's device-pixel ratio.
    void setArea(QSize logical, qreal devicePixelRatio);
    QSize area() const { return logical_; }

    // Blank (white).
    void clear();
    // Takes the frame's strokes. Returns the part of the area (logical
    // pixels) the picture covers, a rectangle for each group of strokes
    // that lie together (the two springs of a coil picture apart).
    QRegion setFrame(drawing::Strokes picture);

    // The picture in device pixels, as it is painted on the window.
    const QImage &image() const;
    // Paints the part of the area within `part` (logical pixels) onto a
    // widget's painter at the form's top left.
    void drawOn(QPainter &painter, const QRegion &part) const;

  private:
    QSize logical_;
    qreal ratio_ = 1;
    drawing::Strokes strokes_;
    mutable QImage image_; // made when asked for
};

} // namespace springs
