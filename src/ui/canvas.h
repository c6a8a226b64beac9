// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A persistent drawing surface for a form or a picture box. Coordinates are
// in 1/1440 inch (15 units to a logical pixel), origin at the top left, y
// downwards. What is drawn stays until clear(), whatever covers the window,
// and is part of the printed image. The surface takes memory only while
// something is drawn on it, and only for the part drawn on: a canvas never
// drawn on, or cleared, holds no image, and one with a small drawing a small
// one. Each drawing call repaints only the part of its owner it touched.

#include "core/drawing/strokes.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRegion>
#include <optional>

class QWidget;
class QPainter;

namespace ui
{

constexpr double kTwipsPerPixel = 15.0;

class Canvas
{
  public:
    explicit Canvas(QWidget *owner);

    // Size of the surface in logical pixels; the content is kept.
    void resize(QSize logical);
    // The part of the surface (logical pixels) that holds an image: what has
    // been drawn since it was made or last cleared; empty when nothing was.
    QRect heldPart() const { return image_.isNull() ? QRect() : held_; }
    void setBackground(const QColor &colour);
    QColor background() const { return background_; }

    // Drawing state.
    QPointF current() const { return current_; }
    void setCurrent(double x, double y) { current_ = QPointF(x, y); }
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor &c) { fore_ = c; }
    bool fillSolid() const { return fillSolid_; }
    void setFillSolid(bool solid) { fillSolid_ = solid; }
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor &c) { fillColor_ = c; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    QFont font() const { return font_; }
    void setFont(const QFont &f) { font_ = f; }

    // A line between two points, or from the current position; the current
    // position moves to the end. No colour means the foreground colour.
    void line(double x1, double y1, double x2, double y2, std::optional<QColor> colour = {});
    void lineTo(double x, double y, std::optional<QColor> colour = {});
    // A box between two corners: outlined, or filled with the line colour.
    enum class BoxStyle { Outline, Filled };
    void box(double x1, double y1, double x2, double y2, std::optional<QColor> colour = {},
             BoxStyle style = BoxStyle::Outline);
    // A circle or ellipse about a centre, filled by the fill style. With start
    // and end angles (radians, counter-clockwise from +x on the screen) only
    // that arc is drawn, an end below the start running on through 0; a
    // negative angle also draws the radius to that end. With an aspect other
    // than 1 the radius is the longer semi-axis: vertical for aspect > 1.
    void circle(double cx, double cy, double radius, std::optional<QColor> colour = {},
                std::optional<double> start = {}, std::optional<double> end = {},
                double aspect = 1.0);
    // Text at the current position (top left of the text), in the current
    // font and foreground colour; the current position moves to its end.
    void print(const QString &text);
    // Moves the current position to (x, y), each rounded to a whole unit
    // (halves to even), and prints the text there; a position beyond what a
    // 32-bit integer holds prints nothing.
    void printAt(double x, double y, const QString &text);
    // Text at (x, y), size in points, turned by angle degrees counter-clockwise.
    void angledText(double x, double y, double points, double angleDegrees, const QString &fontName,
                    const QString &text);
    // Draws a drawing worked out by the core, stroke by stroke, in order.
    void draw(const drawing::Strokes &strokes);
    // Erases every drawing and puts the current position at the origin.
    void clear();
    // Repaints its owner at most once in `ms` milliseconds, then all that
    // was drawn since: for a picture drawn on at every tick of a fast timer,
    // whose screen need not follow each tick. 0 (the default): at once.
    void setRepaintPace(int ms) { pace_ = ms < 0 ? 0 : ms; }

    // What the surface shows, at the owner's device pixel ratio: the
    // background alone where nothing is drawn.
    QImage image() const;
    // Paints the surface, or the part of it in a rectangle (logical pixels).
    void paint(QPainter &painter, const QRect &part = {}) const;

  private:
    // Starts painting a drawing that touches a rectangle (logical pixels),
    // making the image hold that part; false when none of it is on the
    // surface or it cannot be painted.
    bool begin(QPainter &painter, const QRectF &touched);
    // Makes the image hold a part of the surface, keeping what it holds.
    void hold(const QRect &part);
    qreal pixelRatio() const;
    QSize physicalSize() const;
    // The pixels a drawing that touches a rectangle (logical pixels) can
    // change: the pen's width and two pixels for rounding around it.
    QRect reach(const QRectF &touched) const;
    // Repaints the part of the owner a drawing touched, or all of it.
    void changed(const QRectF &touched);
    void changed();
    void repaintOwner(const QRect &part);
    QPen pen(const QColor &c) const;

    QWidget *owner_;
    QSize logical_;
    QRect held_;   // the part of the surface the image holds, logical pixels
    QImage image_; // that part, at the owner's device pixel ratio
    QColor background_ = Qt::white;
    QPointF current_;
    QColor fore_ = Qt::black;
    bool fillSolid_ = false;
    QColor fillColor_ = Qt::black;
    int drawWidth_ = 1;
    QFont font_;
    int pace_ = 0;
    QRect due_; // paced: drawn on since the owner was last repainted; a
                // repaint is on its way while it is not empty
};

QColor toQColor(drawing::Rgb c);
drawing::Rgb toRgb(const QColor &c);

// The room a text stroke takes when drawn (the measure core drawings are
// handed to place text by its size), in 1/1440 inch.
drawing::Extent textExtent(const drawing::Stroke &text);

// Paints strokes with a painter that works in logical pixels (a widget's, an
// image's or a printer's), 1/1440 inch to the stroke unit. Canvas::draw and
// the drawings painted afresh at every paint event both come through here.
// Dots, which come by the thousand, are each a copy of one disc painted
// beforehand for its colour and size, set on the nearest device pixel.
void paintStrokes(QPainter &painter, const drawing::Strokes &strokes);

// The part of the surface (logical pixels) that painting the strokes can
// change: every stroke with its line width, and a pixel around for rounding.
QRect strokesBounds(const drawing::Strokes &strokes);
// The same as rectangles: strokes in a row that lie together share one, so
// that two things drawn apart leave the space between them out.
QRegion strokesRegion(const drawing::Strokes &strokes);

} // namespace ui
