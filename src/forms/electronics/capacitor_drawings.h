#pragma once
// Puts the capacitor drawings on a form: the shapes on its drawing surface,
// the labels at their places, the texts printed on electrolytic bodies.

#include "core/electronics/capacitors.h"

#include <QColor>

class QLabel;

namespace ui
{
class Canvas;
class Form;
} // namespace ui

namespace electronics
{

QColor toQColor(electronics::Rgb c);

// Draws the shapes in order on the canvas.
void drawShapes(ui::Canvas &canvas, const std::vector<CapShape> &shapes);

// Sizes a label to its text and puts it at a place (1/1440 inch).
void placeLabel(QLabel *label, const LabelPlace &place);

// Draws a part and places its labels: the marking, the size text and, for
// the banded picture, the second size text (emptied otherwise).
void drawCapacitor(ui::Form &form, const CapDrawing &drawing, QLabel *marking, QLabel *size,
                   QLabel *secondSize);

} // namespace electronics
