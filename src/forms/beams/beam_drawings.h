#pragma once
// The drawings of the beam forms, made with QPainter so that they stay
// crisp at any scale: the twelve cross-sections with their dimension arrows,
// and the sketch of supports and loads of each load case.

#include "core/beams/load_cases.h"
#include "core/beams/sections.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;
class QWidget;

namespace beams
{

// Where the sections are drawn on the material and section form, and where
// each dimension box stands, in 1/1440 inch. Every box stands by the arrows
// of its dimension and carries the letter that marks them on the shapes.
struct DimensionBox {
    int text;       // the box Text<n>
    QString letter; // "D", "h", "b" ...
    int x, y;       // the box's top left
};
inline constexpr int kBoxWidth = 480;
inline constexpr int kBoxHeight = 285;
QRectF sectionsArea();
const std::vector<DimensionBox> &dimensionBoxes();
// Where the shape's letter stands (the option button of that shape sits there).
QPointF shapeLetterPlace(Shape s);

// The colours of the shaft, strut and disc drawings, from the form's palette.
struct DrawingColours {
    QColor ink, metal;
};
// Readies a painter on a form for those drawings: antialiased, working in
// 1/1440 inch, with an ink pen 1.5 pixels wide.
DrawingColours beginShaftDrawing(QPainter &p, const QWidget &form);

// Draws the twelve shapes, their letters, dimension arrows and box letters;
// the painter works in 1/1440 inch.
void drawSections(QPainter &p, const QColor &ink, const QColor &fill);

// Where on a sketch the main load stands, as a fraction of the width (for
// the heading and box of the load), and where the position dimension "a"
// ends, when the case has one.
double loadPlace(LoadCase c);
// Draws the beam, its supports and its loads into r; `small` leaves out the
// letters for the picture buttons.
void drawLoadCase(QPainter &p, const QRectF &r, LoadCase c, const QColor &ink, const QColor &fill,
                  bool small);
// The height of the position dimension's line in a sketch of height h from r.top().
double positionDimensionY(const QRectF &r);

} // namespace beams
