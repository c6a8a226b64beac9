// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/qt_printer.h"
#include "platform/media_module.h"
#include "platform/real_services.h"
#include "support/doubles.h"
#include "ui/dialogs.h"
#include "ui/form.h"

#include <QFile>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

using testing_support::FormTest;

namespace
{
// A white 200 x 200 pixel surface (3000 x 3000 units).
class Surface : public FormTest
{
  protected:
    Surface() : form(QStringLiteral("Surface"), 3000, 3000, QStringLiteral("Surface"))
    {
        canvas().setBackground(Qt::white);
        canvas().clear();
    }
    ui::Canvas &canvas() { return form.canvas(); }
    // Whether a pixel within one of (x, y) has the colour (arcs land on whole pixels).
    bool near(int x, int y, const QColor &c) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (at(x + dx, y + dy) == c)
                    return true;
        return false;
    }
    QColor at(int x, int y) const
    {
        const QImage &img = const_cast<ui::Form &>(form).canvas().image();
        const qreal dpr = img.devicePixelRatio();
        return img.pixelColor(qRound(x * dpr), qRound(y * dpr));
    }
    ui::Form form;
};
} // namespace

TEST_F(Surface, LineAndCurrentPosition)
{
    canvas().line(150, 1500, 2850, 1500, QColor(Qt::red));
    EXPECT_EQ(at(100, 100), QColor(Qt::red)); // 1500 units = 100 pixels
    EXPECT_EQ(at(100, 90), QColor(Qt::white));
    EXPECT_EQ(canvas().current(), QPointF(2850, 1500));
    canvas().lineTo(2850, 300, QColor(Qt::blue));
    EXPECT_EQ(at(190, 50), QColor(Qt::blue));
}

TEST_F(Surface, FilledAndOutlinedBoxes)
{
    canvas().box(300, 300, 1500, 1500, QColor(Qt::green), ui::Canvas::BoxStyle::Filled);
    EXPECT_EQ(at(50, 50), QColor(Qt::green));
    canvas().box(1800, 1800, 2700, 2700, QColor(Qt::black));
    EXPECT_EQ(at(120, 150), QColor(Qt::black)); // left edge
    EXPECT_EQ(at(150, 150), QColor(Qt::white)); // inside stays empty
    canvas().setFillSolid(true);
    canvas().setFillColor(Qt::yellow);
    canvas().box(1800, 300, 2700, 1200, QColor(Qt::black));
    EXPECT_EQ(at(150, 50), QColor(Qt::yellow));
}

TEST_F(Surface, ArcsRunCounterClockwiseOnScreen)
{
    // An arc from 0 to pi/2 about the centre is the upper right quarter.
    canvas().circle(1500, 1500, 900, QColor(Qt::red), 0.0, std::numbers::pi / 2);
    const int r = 60;
    const int d = static_cast<int>(std::lround(r / std::sqrt(2.0)));
    EXPECT_TRUE(near(100 + d, 100 - d, Qt::red));  // upper right
    EXPECT_FALSE(near(100 + d, 100 + d, Qt::red)); // lower right untouched
    EXPECT_FALSE(near(100 - d, 100 - d, Qt::red)); // upper left untouched
    // An end below the start runs on through 0: from 3pi/2 to pi/2 is the right half.
    canvas().clear();
    canvas().circle(1500, 1500, 900, QColor(Qt::blue), 3 * std::numbers::pi / 2,
                    std::numbers::pi / 2);
    EXPECT_TRUE(near(100 + r, 100, Qt::blue));
    EXPECT_FALSE(near(100 - r, 100, Qt::blue));
}

TEST_F(Surface, FilledCircleAndAspect)
{
    canvas().setFillSolid(true);
    canvas().setFillColor(Qt::red);
    // Aspect 2: the radius is the vertical semi-axis, the horizontal one half of it.
    canvas().circle(1500, 1500, 1200, QColor(Qt::black), {}, {}, 2.0);
    EXPECT_EQ(at(100, 100), QColor(Qt::red));
    EXPECT_EQ(at(100, 165), QColor(Qt::red));   // 65 px down: inside the 80 px semi-axis
    EXPECT_EQ(at(165, 100), QColor(Qt::white)); // 65 px across: outside the 40 px semi-axis
}

TEST_F(Surface, TextAtCurrentPositionAndClear)
{
    canvas().setFont(QFont(QStringLiteral("Liberation Sans")));
    canvas().setCurrent(1500, 1500);
    canvas().print(QStringLiteral("WWW"));
    EXPECT_GT(canvas().current().x(), 1500);
    EXPECT_EQ(canvas().current().y(), 1500);
    bool inked = false, above = false;
    const QImage &img = canvas().image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) {
                inked = true;
                if (y < 100 * img.devicePixelRatio())
                    above = true;
            }
    EXPECT_TRUE(inked);
    EXPECT_FALSE(above) << "text hangs below its position";
    canvas().clear();
    EXPECT_EQ(canvas().current(), QPointF(0, 0));
    EXPECT_EQ(at(110, 105), QColor(Qt::white));
}

TEST_F(Surface, AngledTextRunsUpwardsAtNinetyDegrees)
{
    canvas().angledText(1500, 2700, 10, 90, QStringLiteral("Arial"), QStringLiteral("MMMMMM"));
    // Rotated text runs up from (100, 180) and lies to the right of x = 100.
    int top = 1000, left = 1000, right = -1;
    const QImage &img = canvas().image();
    const qreal dpr = img.devicePixelRatio();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) {
                top = qMin(top, qRound(y / dpr));
                left = qMin(left, qRound(x / dpr));
                right = qMax(right, qRound(x / dpr));
            }
    EXPECT_LT(top, 140);
    EXPECT_GE(left, 99);
    EXPECT_LE(right, 120);
}

TEST_F(Surface, NonFiniteAndFarCoordinatesAreSkipped)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    canvas().line(0, 0, nan, 100);
    canvas().line(inf, 0, 100, 100);
    canvas().circle(1500, 1500, 1e300);
    canvas().circle(1500, 1500, 100, {}, nan, 1.0);
    canvas().box(-1e300, 0, 100, 100);
    canvas().angledText(nan, 0, 10, 0, QStringLiteral("Arial"), QStringLiteral("x"));
    const QImage &img = canvas().image();
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7)
            ASSERT_EQ(img.pixelColor(x, y), QColor(Qt::white));
}

TEST_F(Surface, StrokeListsReplayAsTheCanvasDraws)
{
    const drawing::Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    canvas().draw({drawing::line(150, 150, 2850, 150, red),
                   drawing::box(300, 600, 900, 1200, blue, green),
                   drawing::circle(2250, 900, 450, red),
                   drawing::arc(2250, 2250, 450, 450, 0, std::numbers::pi / 2, blue),
                   drawing::dots(150, red, {{600, 2250}, {nan, 0}, {600, 2700}}),
                   drawing::line(nan, 0, 1500, 1500, red),
                   drawing::text(1500, 2700, QStringLiteral("MMMMMM"), QStringLiteral("Arial"), 10,
                                 blue, 90)});
    EXPECT_EQ(at(100, 10), QColor(Qt::red));        // the line
    EXPECT_EQ(at(20, 40), QColor(Qt::blue));        // the box's outline
    EXPECT_EQ(at(40, 60), QColor(Qt::green));       // its inside
    EXPECT_TRUE(near(180, 60, QColor(Qt::red)));    // the circle's right
    EXPECT_EQ(at(150, 60), QColor(Qt::white));      // clear inside
    EXPECT_TRUE(near(150, 120, QColor(Qt::blue)));  // the arc's top, a quarter turn on
    EXPECT_FALSE(near(150, 180, QColor(Qt::blue))); // and not its bottom
    EXPECT_EQ(at(40, 150), QColor(Qt::red));        // the dot is filled
    EXPECT_EQ(at(40, 180), QColor(Qt::red));        // and the next but one, past no number
    EXPECT_EQ(at(90, 90), QColor(Qt::white));       // the line with no number is left out
    int inked = 0; // the text runs up from (100, 180), in blue (its edges blended)
    for (int y = 120; y < 180; ++y)
        for (int x = 100; x < 115; ++x) {
            const QColor c = at(x, y);
            inked += c != QColor(Qt::white) && c.blue() > c.red();
        }
    EXPECT_GT(inked, 20);
}

TEST_F(Surface, DrawingSurvivesHideAndShowWhileTheHiddenWindowIsGivenBack)
{
    form.show();
    canvas().box(300, 300, 1500, 1500, QColor(Qt::green), ui::Canvas::BoxStyle::Filled);
    settle();
    form.hide();
    settle();
    // Hidden, the form holds no window (nor the window's backing store).
    EXPECT_FALSE(form.testAttribute(Qt::WA_WState_Created));
    form.show();
    settle();
    EXPECT_TRUE(form.testAttribute(Qt::WA_WState_Created));
    const QImage shot = form.grab().toImage();
    EXPECT_EQ(
        shot.pixelColor(qRound(50 * shot.devicePixelRatio()), qRound(50 * shot.devicePixelRatio())),
        QColor(Qt::green));
}

namespace
{
// Collects the rectangles a widget is asked to repaint.
class PaintedParts : public QObject
{
  public:
    QRegion region;
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent *>(e)->region();
            ++count;
        }
        return false;
    }
};
} // namespace

TEST_F(Surface, HoldsAnImageOnlyForWhatIsDrawnAndRepaintsOnlyThat)
{
    EXPECT_TRUE(canvas().heldPart().isEmpty()); // nothing drawn: no image
    EXPECT_EQ(at(100, 100), QColor(Qt::white));
    form.show();
    settle();
    PaintedParts painted;
    form.installEventFilter(&painted);
    canvas().line(150, 150, 450, 450, QColor(Qt::red)); // 10 to 30 pixels
    settle();
    // The repaint covers the line and not the rest of the 200 x 200 form.
    EXPECT_TRUE(painted.region.contains(QRect(10, 10, 21, 21)));
    EXPECT_FALSE(painted.region.intersects(QRect(60, 60, 140, 140)));
    // The image holds a part around the line, not the whole surface.
    const QRect held = canvas().heldPart();
    EXPECT_TRUE(held.contains(QRect(10, 10, 21, 21)));
    EXPECT_LT(held.width() * held.height(), 200 * 200 / 4);
    // A drawing further out grows what is held and keeps what was drawn.
    canvas().box(2400, 2400, 2700, 2700, QColor(Qt::blue), ui::Canvas::BoxStyle::Filled);
    EXPECT_TRUE(canvas().heldPart().contains(QRect(160, 160, 20, 20)));
    EXPECT_EQ(at(20, 20), QColor(Qt::red));
    EXPECT_EQ(at(170, 170), QColor(Qt::blue));
    EXPECT_EQ(at(100, 30), QColor(Qt::white));
    const QImage shot = form.grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    EXPECT_EQ(shot.pixelColor(qRound(20 * dpr), qRound(20 * dpr)), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(qRound(170 * dpr), qRound(170 * dpr)), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(qRound(100 * dpr), qRound(30 * dpr)), QColor(Qt::white));
    // Text off the surface is not painted, yet moves the position on as always.
    canvas().setCurrent(-30000, 100);
    canvas().print(QStringLiteral("far out"));
    EXPECT_GT(canvas().current().x(), -30000);
    // Clearing gives the image back.
    canvas().clear();
    EXPECT_TRUE(canvas().heldPart().isEmpty());
    EXPECT_EQ(at(20, 20), QColor(Qt::white));
}

TEST_F(Surface, PacedRepaintsGatherWhatWasDrawnSince)
{
    form.show();
    settle();
    PaintedParts painted;
    form.installEventFilter(&painted);
    canvas().setRepaintPace(300);
    // Five columns of a chart, drawn one after another as a fast timer would.
    for (int i = 0; i < 5; ++i)
        canvas().line(150 + 15 * i, 150, 150 + 15 * i, 600, QColor(Qt::red));
    QCoreApplication::processEvents();
    EXPECT_EQ(at(14, 20), QColor(Qt::red)); // the surface has them at once
    EXPECT_EQ(painted.count, 0);            // the screen follows at the pace
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.count > 0; }, 5000));
    EXPECT_EQ(painted.count, 1);
    EXPECT_TRUE(painted.region.contains(QRect(10, 10, 5, 30)));
    EXPECT_FALSE(painted.region.intersects(QRect(60, 60, 140, 140)));
    // Without a pace each drawing repaints at once again.
    canvas().setRepaintPace(0);
    canvas().line(2400, 2400, 2700, 2700, QColor(Qt::blue));
    QCoreApplication::processEvents();
    EXPECT_EQ(painted.count, 2);
}

TEST_F(Surface, PrintFormSendsTheImageOrSaysItCannot)
{
    canvas().box(300, 300, 1500, 1500, QColor(Qt::green), ui::Canvas::BoxStyle::Filled);
    ui::printFormOrSay(&form);
    ASSERT_EQ(printer.printed.size(), 1);
    const QImage &img = printer.printed.first();
    EXPECT_EQ(
        img.pixelColor(qRound(50 * img.devicePixelRatio()), qRound(50 * img.devicePixelRatio())),
        QColor(Qt::green));
    EXPECT_TRUE(messages.boxes.isEmpty());

    printer.fail = true;
    ui::printFormOrSay(&form);
    ASSERT_EQ(messages.boxes.size(), 1);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("The form can't be printed."));
    EXPECT_EQ(messages.boxes[0].title, QStringLiteral("Chipforge"));
}

// The page the printer gets, as a PDF document: the image laid on it as the
// printer lays it; nothing at all for no image.
TEST(PrintedPage, IsAPdfOfTheImageAndNothingWithoutOne)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QByteArray pdf = platform::pdfOfImage(image, QStringLiteral("form"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_GT(pdf.size(), 500);
    EXPECT_TRUE(pdf.contains("/Width 200")) << "the image itself, at its own size";
    EXPECT_TRUE(platform::pdfOfImage(QImage(), QStringLiteral("empty")).isEmpty());
    EXPECT_FALSE(platform::QtPrinter().print(QImage(), QStringLiteral("empty")));
    EXPECT_FALSE(platform::SystemPrinter().print(QImage(), QStringLiteral("empty")));
    // The program's printer comes from the media module.
    QString why;
    const std::unique_ptr<platform::Printer> loaded(platform::loadedPrinter(&why));
    ASSERT_TRUE(loaded) << why.toStdString();
    EXPECT_FALSE(loaded->print(QImage(), QStringLiteral("empty")));
}
