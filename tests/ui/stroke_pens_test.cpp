// Strokes drawn as a plain pen draws them (square ends, dots) and text laid
// in a box, replayed on a form's canvas; and the width the ui measures for a
// text stroke.
#include "support/doubles.h"
#include "ui/canvas.h"
#include "ui/form.h"

#include <algorithm>
#include <gtest/gtest.h>

using testing_support::FormTest;

namespace
{
constexpr drawing::Rgb kRed{255, 0, 0};

// A white 200 x 200 pixel surface (3000 x 3000 units).
class Pens : public FormTest
{
  protected:
    Pens() : form(QStringLiteral("Pens"), 3000, 3000, QStringLiteral("Pens"))
    {
        form.canvas().setBackground(Qt::white);
        form.canvas().clear();
    }
    bool inked(int x, int y)
    {
        const QImage &img = form.canvas().image();
        const qreal dpr = img.devicePixelRatio();
        return img.pixelColor(qRound(x * dpr), qRound(y * dpr)) != QColor(Qt::white);
    }
    // The leftmost and rightmost inked columns of a band of rows, in pixels.
    std::pair<int, int> inkedColumns(int top, int bottom)
    {
        int first = 200, last = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 200; ++x)
                if (inked(x, y)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }
    ui::Form form;
};
} // namespace

TEST_F(Pens, SquareEndsReachTheCornersThatRoundEndsLeaveOut)
{
    // Twenty pixels wide, ending at x = 150 pixels: a square end covers up
    // to ten pixels past the end, corners included.
    drawing::Stroke square = drawing::line(750, 750, 2250, 750, kRed, 20);
    square.squareEnds = true;
    form.canvas().draw({square, drawing::line(750, 2250, 2250, 2250, kRed, 20)});
    EXPECT_TRUE(inked(158, 58));
    EXPECT_FALSE(inked(158, 158));
    EXPECT_TRUE(inked(158, 150)); // a round end reaches as far on the line itself
}

TEST_F(Pens, DottedLinesLeaveGaps)
{
    drawing::Stroke dotted = drawing::line(150, 1500, 2850, 1500, kRed);
    dotted.dotted = true;
    form.canvas().draw({dotted});
    int dots = 0;
    for (int x = 10; x < 190; ++x)
        dots += inked(x, 100);
    EXPECT_GT(dots, 30);
    EXPECT_LT(dots, 150);
}

TEST_F(Pens, TextBoxesLayTheirTextAsAligned)
{
    const QString text = QStringLiteral("MMMM");
    form.canvas().draw(
        {drawing::textBox(0, 300, 3000, 600, text, Qt::AlignCenter, QStringLiteral("Arial"), 8),
         drawing::textBox(0, 900, 3000, 1200, text, Qt::AlignRight | Qt::AlignVCenter,
                          QStringLiteral("Arial"), 8)});
    const auto [left, right] = inkedColumns(20, 40);
    ASSERT_LE(left, right);
    EXPECT_NEAR((left + right) / 2.0, 100, 2);
    const auto [from, to] = inkedColumns(60, 80);
    EXPECT_GE(to, 196);
    EXPECT_NEAR(to - from, right - left, 1);
}

TEST_F(Pens, TextWidthIsTheWidthATextStrokeTakes)
{
    const QString text = QStringLiteral("Distance, mm");
    const double width = ui::textWidth(text, QStringLiteral("Arial"), 10);
    EXPECT_GT(width, ui::textWidth(QStringLiteral("Distance"), QStringLiteral("Arial"), 10));
    EXPECT_GT(width, ui::textWidth(text, QStringLiteral("Arial"), 8));
    form.canvas().draw({drawing::text(300, 1200, text, QStringLiteral("Arial"), 10, kRed)});
    const auto [left, right] = inkedColumns(80, 100);
    EXPECT_NEAR(right + 1 - left, width / ui::kTwipsPerPixel, 2);
}
