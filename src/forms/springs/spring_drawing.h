#pragma once
// Paints the pictures of springs (springs/springs.h) into a cached image of
// the form's drawing area. A picture is some thousands of equal dots, painted
// again for every frame of the animation, so each dot is a copy of one
// pre-painted sprite per radius and colour rather than a new ellipse.

#include "core/springs/springs.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <map>
#include <tuple>

class QPainter;

namespace springs
{

QColor inkColour(Ink ink);

class PictureCanvas
{
  public:
    // The drawing area: from the form's top left, `logical` pixels in size,
    // at the screen's device-pixel ratio. The picture is kept if nothing changed.
    void setArea(QSize logical, qreal devicePixelRatio);
    QSize area() const { return logical_; }

    // Blank (white).
    void clear();
    // Clears, then paints every mark of the picture in order. Returns the
    // part of the area (logical pixels) the picture covers.
    QRect paint(const Picture &picture);

    // The image in device pixels.
    const QImage &image() const { return image_; }
    // Draws the image onto a widget's painter at the form's top left.
    void drawOn(QPainter &painter) const;

  private:
    const QImage &sprite(Ink ink, int quarterPixels);

    QSize logical_;
    qreal ratio_ = 1;
    QImage image_;
    std::map<std::pair<Ink, int>, QImage> sprites_;
};

} // namespace springs
