#include "forms/graphs/Graphing.h"
#include "core/shell/units.h"

#include "core/graphs/curve_fit.h"
#include "core/graphs/graph_axes.h"
#include "core/shell/checked.h"
#include "core/shell/numbers.h"
#include "platform/services.h"
#include "ui/angled_text.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include "ui/colours.h"
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace Module1;
using namespace graphs;
using namespace ui;

using ui::Black;
using ui::Blue;
using ui::Green;
using ui::Red;
using ui::White;

namespace
{

const QColor GridColour(192, 255, 255);

const QString Arial = QStringLiteral("Arial");
constexpr double PointRadius = 50;

int RoundedInt(double x)
{
    return toInt32(x, Rounding::HalfEven).value_or(0);
}

// The text of a tick's value.
QString TickLabelText(double value)
{
    return graphNumberText(value);
}

// Width in 1/1440 inch of a text in Arial at this size, as the drawing
// surface writes it.
double TextWidth(const QString &text, int points)
{
    QFont font = ui::fontFor(Arial, points);
    font.setPixelSize(std::max(1, int(std::nearbyint(points * 20.0 / ui::kTwipsPerPixel))));
    return QFontMetricsF(font).horizontalAdvance(text) * ui::kTwipsPerPixel;
}

} // namespace

Graphing::Graphing()
    : ui::Form(QStringLiteral("Graphing"), 11400, 8130, QStringLiteral("Draw Graphs"))
{
    canvas().setBackground(ui::White);
    QPalette white = palette();
    white.setColor(QPalette::Window, ui::White);
    setPalette(white);
    canvas().clear();

    quitButton = addButton(QStringLiteral("quit"), QStringLiteral("&Quit"), 60, 60, 1080, 495);
    prn = addButton(QStringLiteral("prn"), QStringLiteral("&Print"), 1200, 60, 1080, 495);
    showy = addButton(QStringLiteral("showy"), QStringLiteral("&Show Graph"), 2340, 60, 1320, 495);
    hidey = addButton(QStringLiteral("hidey"), QStringLiteral("&Hide Graph"), 2340, 60, 1320, 495);

    Label9 = addLabel(QStringLiteral("Label9"), QString(), 3780, 60, 7560, 660);
    Label9->setFont(ui::fontFor(QStringLiteral("MS Sans Serif"), 12, true));
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setWordWrap(true);

    // Data for graphs.
    Frame1 =
        addFrame(QStringLiteral("Frame1"), QStringLiteral("Data for Graphs"), 60, 660, 4140, 7020);
    List1 = addList(QStringLiteral("List1"), 120, 300, 3900, 4260, false, Frame1);
    List1->setFont(ui::fixedFont(9));
    Label1 = addLabel(QStringLiteral("Label1"), QStringLiteral("x="), 120, 4710, 300, 255, Frame1);
    Text1[0] = addTextBox(QStringLiteral("Text1(0)"), QString(), 420, 4680, 840, 315, Frame1);
    Label2 = addLabel(QStringLiteral("Label2"), QStringLiteral("y="), 1380, 4710, 300, 255, Frame1);
    Text1[1] = addTextBox(QStringLiteral("Text1(1)"), QString(), 1680, 4680, 840, 315, Frame1);
    Label3 =
        addLabel(QStringLiteral("Label3"), QStringLiteral("y1="), 2640, 4710, 360, 255, Frame1);
    Text1[2] = addTextBox(QStringLiteral("Text1(2)"), QString(), 3000, 4680, 840, 315, Frame1);
    for (QLineEdit *box : Text1)
        box->setAlignment(Qt::AlignCenter);
    add = addButton(QStringLiteral("add"), QStringLiteral("Add to List"), 120, 5220, 1860, 495,
                    Frame1);
    deleteButton = addButton(QStringLiteral("delete"), QStringLiteral("Remove Selected Line"), 2100,
                             5220, 1920, 495, Frame1);
    Clear = addButton(QStringLiteral("Clear"), QStringLiteral("Clear List"), 120, 5820, 1860, 495,
                      Frame1);
    Label11 = addLabel(QStringLiteral("Label11"), QString(), 120, 6480, 3900, 285, Frame1);
    Label11->setAlignment(Qt::AlignCenter);

    // Type of graph and the titles.
    Frame2 =
        addFrame(QStringLiteral("Frame2"), QStringLiteral("Type of Graph"), 4320, 660, 3840, 7020);
    const char *types[] = {"X - Y", "X - Y - Y1", "X - Y with Y as % of first Y value",
                           "Circular X - Y", "Circular X - Y - Y1"};
    for (int i = 0; i < 5; ++i)
        Option1[std::size_t(i)] =
            addOption(QStringLiteral("Option1(%1)").arg(i), QString::fromLatin1(types[i]), 120,
                      300 + 315 * i, 3600, 285, Frame2);
    Label4 = addLabel(QStringLiteral("Label4"), QStringLiteral("X axis Title"), 120, 1980, 3600,
                      255, Frame2);
    Text2 = addTextBox(QStringLiteral("Text2"), QString(), 120, 2235, 3600, 315, Frame2);
    Label5 = addLabel(QStringLiteral("Label5"), QStringLiteral("Y axis Title"), 120, 2700, 3600,
                      255, Frame2);
    Text3 = addTextBox(QStringLiteral("Text3"), QString(), 120, 2955, 3600, 315, Frame2);
    Label6 = addLabel(QStringLiteral("Label6"), QStringLiteral("Y1 axis Title"), 120, 3420, 3600,
                      255, Frame2);
    Text4 = addTextBox(QStringLiteral("Text4"), QString(), 120, 3675, 3600, 315, Frame2);
    Label8 = addLabel(QStringLiteral("Label8"), QStringLiteral("Graph Title"), 120, 4140, 3600, 255,
                      Frame2);
    Text5 = addTextArea(QStringLiteral("Text5"), QString(), 120, 4395, 3600, 900, false, Frame2);
    Text5->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Check1 = addCheck(QStringLiteral("Check1"),
                      QStringLiteral("Draw straight lines between data points"), 120, 5520, 3660,
                      285, Frame2);

    // Curve fitting.
    Frame3 =
        addFrame(QStringLiteral("Frame3"), QStringLiteral("Graph Fitting"), 8280, 660, 3060, 7020);
    const char *fits[] = {"None", "Straight Line", "Power Law", "Polynomial of Degree"};
    for (int i = 0; i < 4; ++i)
        Option2[std::size_t(i)] =
            addOption(QStringLiteral("Option2(%1)").arg(i), QString::fromLatin1(fits[i]), 120,
                      300 + 315 * i, i == 3 ? 1980 : 2820, 285, Frame3);
    Option2[3]->setVisible(false); // shown by the load step
    Text6 = addTextBox(QStringLiteral("Text6"), QString(), 2160, 1230, 435, 315, Frame3);
    Text6->setReadOnly(true);
    Text6->setAlignment(Qt::AlignCenter);
    VScroll1 = addScroll(QStringLiteral("VScroll1"), Qt::Vertical, 2640, 1110, 255, 555, Frame3);
    VScroll1->setRange(2, 9);
    VScroll1->setValue(2);
    VScroll1->setPageStep(1);
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { Text6->setText(Str(value)); });
    // While a graph is shown (the frames are hidden then) the equation stands
    // in a box on the graph, so that it is seen and printed with the curve:
    // in a corner of the plotting area that hides nothing drawn, else beside
    // the plotting area, else wherever it hides nothing (placeEquation).
    Label10 = addLabel(QStringLiteral("Label10"), QString(), 5700, 900, 3900, 1200);
    Label10->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label10->setWordWrap(true);
    Label10->setFrameShape(QFrame::Box);
    Label10->setMargin(3);
    Label10->setAutoFillBackground(true);
    {
        QPalette p = Label10->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 225));
        Label10->setPalette(p);
    }

    Label7 = addLabel(QStringLiteral("Label7"), QString(), 60, 7770, 6000, 285);

    connect(quitButton, &QPushButton::clicked, this, [this] { quit(); });
    connect(prn, &QPushButton::clicked, this, [this] { printGraph(); });
    setPrintButton(prn);
    connect(showy, &QPushButton::clicked, this, [this] { ShowGraph(); });
    connect(hidey, &QPushButton::clicked, this, [this] { hideGraph(); });
    connect(add, &QPushButton::clicked, this, [this] { addToList(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { removeSelectedLine(); });
    connect(Clear, &QPushButton::clicked, this, [this] { clearList(); });
}

void Graphing::load()
{
    List1->clear();
    Option2[3]->setVisible(true);
    Check1->setChecked(true);
    Label7->clear();
    Option1[0]->setChecked(true);
    Option2[0]->setChecked(true);

    Text1[0]->setText(QStringLiteral("1.2"));
    Text1[1]->setText(QStringLiteral("3.5"));
    Text1[2]->setText(QStringLiteral("0"));
    Text6->setText(Str(VScroll1->value()));

    OriginX = RoundedInt(formWidth() * 0.15);
    OriginY = RoundedInt(formHeight() * 0.85);
    AxisLengthX = RoundedInt(formWidth() * 0.7);
    AxisLengthY = RoundedInt(formHeight() * 0.75);
    Text2->setText(QStringLiteral("Distance, mm"));
    Text3->setText(QStringLiteral("Force, N"));
    Text4->setText(QStringLiteral("Temperature, deg C"));
    Text5->setPlainText(QStringLiteral("Test on Warp Engine"));
    showy->setVisible(true);
    hidey->setVisible(false);
    Label9->setVisible(false);
    Label10->setVisible(false);

    LoadGraphData();
    updateLineCount();
    if (!fileMessage_.isEmpty())
        ui::msgBox(this, fileMessage_);
}

void Graphing::LoadGraphData()
{
    const QString path = platform::dataFilePath(QStringLiteral("graph.dat"));
    const GraphFileLoad load = loadGraphFile(path);
    fileNeedsBackup_ = load.needsBackup;
    fileMessage_ = graphFileLoadMessage(load.state, path);
    List1->addItems(load.lines);
}

void Graphing::updateLineCount()
{
    Label11->setText(QStringLiteral("Number of Lines in List= ") + Str(List1->count()));
}

void Graphing::addToList()
{
    if (List1->count() >= MaxGraphLines) {
        ui::msgBox(this, QStringLiteral("The list is full: it holds at most 1001 lines."));
        return;
    }
    const double x = Val(Text1[0]->text());
    const double y = Val(Text1[1]->text());
    const double y1 = Val(Text1[2]->text());
    for (QLineEdit *box : Text1)
        box->clear();
    List1->addItem(dataLineText(x, y, y1));
    updateLineCount();
}

void Graphing::removeSelectedLine()
{
    const int row = List1->currentRow();
    if (row < 0 || !List1->item(row)->isSelected())
        return;
    delete List1->takeItem(row);
    // As after removing a line, no line is selected.
    List1->setCurrentRow(-1);
    List1->clearSelection();
    updateLineCount();
}

void Graphing::clearList()
{
    List1->clear();
    updateLineCount();
}

// ---------------------------------------------------------------------------
// Drawing the graph.

double Graphing::mapX(double x) const
{
    return OriginX + (x * AxisX.AxisScale - AxisX.FirstTick) * AxisX.TickSpacing;
}

double Graphing::mapY(const Axis &axis, double y) const
{
    return OriginY - (y * axis.AxisScale - axis.FirstTick) * axis.TickSpacing;
}

void Graphing::point(double x, double y, const QColor &colour)
{
    canvas().circle(x, y, PointRadius, colour);
}

void Graphing::clippedLine(double x1, double y1, double x2, double y2, const QColor &colour)
{
    // Cut the segment to the area between the axes (Liang-Barsky), so that a
    // curve never runs off the graph.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    const double left = OriginX;
    const double right = OriginX + AxisX.TickCount * AxisX.TickSpacing;
    const double bottom = OriginY;
    const double top = OriginY - AxisY.TickCount * AxisY.TickSpacing;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0;
    double t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - std::min(top, bottom),
                         std::max(top, bottom) - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return;
    }
    canvas().line(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy, colour);
}

void Graphing::setUpAxes()
{
    auto scaled = [](double low, double high) {
        const AxisTicks ticks = scaleAxis(low, high);
        Axis axis;
        axis.valid = ticks.valid;
        axis.AxisScale = ticks.AxisScale;
        axis.FirstTick = ticks.FirstTick;
        axis.LastTick = ticks.LastTick;
        axis.TickCount = ticks.TickCount;
        return axis;
    };
    AxisX = scaled(Extremes.MinX, Extremes.MaxX);
    AxisX.TickSpacing = AxisX.TickCount != 0 ? double(AxisLengthX) / AxisX.TickCount : 0.0;

    // A y axis without ticks keeps the spacing it had.
    const double ySpacing = AxisY.TickSpacing;
    AxisY = scaled(Extremes.MinY, Extremes.MaxY);
    AxisY.TickSpacing = AxisY.TickCount != 0 ? double(AxisLengthY) / AxisY.TickCount : ySpacing;
    const double y1Spacing = AxisY1.TickSpacing;
    AxisY1 = scaled(Extremes.MinY1, Extremes.MaxY1);
    AxisY1.TickSpacing = AxisY1.TickCount != 0 ? double(AxisLengthY) / AxisY1.TickCount : y1Spacing;

    // The percentage axis, from the first y after sorting. With a negative
    // first y the larger percentage belongs to the smaller y: the axis runs
    // from the smaller percentage to the larger all the same.
    AxisP = Axis{};
    const double y0 = GraphData.front().y;
    if (y0 != 0) {
        const double pMax = (Extremes.MaxY / y0 - 1) * 100;
        const double pMin = (Extremes.MinY / y0 - 1) * 100;
        AxisP = scaled(pMin, pMax);
        AxisP.TickSpacing =
            AxisP.TickCount != 0 ? double(AxisLengthY) / AxisP.TickCount : double(AxisLengthY);
    }
}

void Graphing::ShowGraph()
{
    TextUnit = RoundedInt(AxisLengthX / 100.0);
    canvas().clear();
    Frame1->hide();
    Frame2->hide();
    Frame3->hide();
    showy->hide();
    hidey->show();
    graphDrawn_ = false;
    if (List1->count() == 0) {
        Label9->hide();
        return;
    }

    GraphData.clear();
    const int rows = std::min(List1->count(), MaxGraphLines);
    GraphData.reserve(std::size_t(rows));
    for (int i = 0; i < rows; ++i)
        GraphData.push_back(parseDataLine(List1->item(i)->text()));
    sortRowsByX(GraphData);
    Extremes = findExtremes(GraphData);
    setUpAxes();

    Label9->setText(Text5->toPlainText());
    Label9->show();

    if (Option1[1]->isChecked())
        drawXYY1Graph();
    else if (Option1[2]->isChecked())
        drawPercentGraph();
    else if (Option1[3]->isChecked())
        drawCircularGraph(false);
    else if (Option1[4]->isChecked())
        drawCircularGraph(true);
    else
        drawXYGraph();
    drawFit();
    placeEquation();
}

namespace
{

// Which pixels of the drawing carry something: anything but the white
// background and the pale grid (and the blends of the two).
class InkMap
{
  public:
    explicit InkMap(const QImage &drawing)
        : scale_(drawing.devicePixelRatio() > 0 ? drawing.devicePixelRatio() : 1.0),
          width_(drawing.width()), height_(drawing.height()),
          sums_(std::size_t(width_ + 1) * std::size_t(height_ + 1), 0)
    {
        const QImage image = drawing.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < height_; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            int row = 0;
            for (int x = 0; x < width_; ++x) {
                const QRgb c = line[x];
                row += !(qGreen(c) >= 250 && qBlue(c) >= 250 && qRed(c) >= 190);
                at(x + 1, y + 1) = at(x + 1, y) + row;
            }
        }
    }
    // Inked pixels under a rectangle in logical pixels.
    int count(const QRect &logical) const
    {
        const int x1 = std::clamp(int(std::floor(logical.left() * scale_)), 0, width_);
        const int y1 = std::clamp(int(std::floor(logical.top() * scale_)), 0, height_);
        const int x2 = std::clamp(int(std::ceil((logical.right() + 1) * scale_)), 0, width_);
        const int y2 = std::clamp(int(std::ceil((logical.bottom() + 1) * scale_)), 0, height_);
        if (x2 <= x1 || y2 <= y1)
            return 0;
        return at(x2, y2) - at(x1, y2) - at(x2, y1) + at(x1, y1);
    }

  private:
    int &at(int x, int y) { return sums_[std::size_t(y) * std::size_t(width_ + 1) + x]; }
    int at(int x, int y) const { return sums_[std::size_t(y) * std::size_t(width_ + 1) + x]; }
    double scale_;
    int width_, height_;
    std::vector<int> sums_;
};

} // namespace

void Graphing::placeEquation()
{
    if (Label10->text().isEmpty()) {
        Label10->hide();
        return;
    }
    const QFontMetrics fm(Label10->font());
    const int margins = 2 * (Label10->margin() + Label10->frameWidth()) + 4;
    // A box as wide as the text needs up to maxWidth, then as tall as it needs.
    auto boxSize = [&](int maxWidth) {
        maxWidth = std::max(maxWidth, margins + 20);
        const QRect text = fm.boundingRect(QRect(0, 0, maxWidth - margins, 10000),
                                           Qt::TextWordWrap | Qt::AlignHCenter, Label10->text());
        const int width = std::min(maxWidth, text.width() + margins);
        return QSize(width, Label10->heightForWidth(width));
    };
    const int formW = static_cast<int>(formWidth() / ui::kTwipsPerPixel);
    const int formH = static_cast<int>(formHeight() / ui::kTwipsPerPixel);
    const QRect plot(QPoint(static_cast<int>(OriginX / ui::kTwipsPerPixel),
                            static_cast<int>((OriginY - AxisLengthY) / ui::kTwipsPerPixel)),
                     QPoint(static_cast<int>((OriginX + AxisLengthX) / ui::kTwipsPerPixel),
                            static_cast<int>(OriginY / ui::kTwipsPerPixel)));
    // The box never covers a point, the curve, a line, an axis or a label,
    // nor the buttons, the title or the printing line.
    const InkMap ink(canvas().image());
    QList<QRect> controls;
    for (QWidget *w : {static_cast<QWidget *>(quitButton), static_cast<QWidget *>(prn),
                       static_cast<QWidget *>(showy), static_cast<QWidget *>(hidey),
                       static_cast<QWidget *>(Label9), static_cast<QWidget *>(Label7)})
        if (w->isVisible() || w == Label7)
            controls << w->geometry().adjusted(-4, -4, 4, 4);
    const QRect form(0, 0, formW, formH);
    auto covered = [&](const QRect &box) {
        if (!form.contains(box))
            return std::numeric_limits<int>::max();
        for (const QRect &c : controls)
            if (c.intersects(box))
                return std::numeric_limits<int>::max();
        return ink.count(box.adjusted(-3, -3, 3, 3));
    };

    // First choice: a corner of the plotting area with nothing under it.
    const QSize natural = boxSize(static_cast<int>(AxisLengthX / 2.0 / ui::kTwipsPerPixel));
    const int gap = 4;
    const QRect inside = plot.adjusted(gap, gap, -gap, -gap);
    const QRect corners[] = {
        QRect(QPoint(inside.right() - natural.width() + 1, inside.top()), natural),
        QRect(inside.topLeft(), natural),
        QRect(QPoint(inside.right() - natural.width() + 1, inside.bottom() - natural.height() + 1),
              natural),
        QRect(QPoint(inside.left(), inside.bottom() - natural.height() + 1), natural),
    };
    for (const QRect &c : corners) {
        if (covered(c) == 0) {
            Label10->setGeometry(c);
            Label10->show();
            Label10->raise();
            return;
        }
    }

    // Then a free place outside the plotting area, nearest the top right:
    // the box as it is, else narrowed to the margin right of the plotting
    // area; then a free place anywhere; failing all, the place that hides
    // least.
    const QSize narrow = boxSize(formW - plot.right() - 2 * gap);
    const int step = 4;
    std::optional<QRect> outside, free;
    QRect least = corners[0];
    int leastInk = covered(least);
    for (const QSize &size : {natural, narrow}) {
        for (int y = gap; y + size.height() <= formH - gap; y += step) {
            for (int x = formW - gap - size.width(); x >= gap; x -= step) {
                const QRect box(QPoint(x, y), size);
                const int n = covered(box);
                if (n == 0) {
                    if (!box.intersects(plot)) {
                        if (!outside)
                            outside = box;
                    } else if (!free && size == natural) {
                        free = box;
                    }
                } else if (n < leastInk && size == natural) {
                    leastInk = n;
                    least = box;
                }
            }
        }
    }
    Label10->setGeometry(outside ? *outside : free ? *free : least);
    Label10->show();
    Label10->raise();
}

void Graphing::hideGraph()
{
    canvas().clear();
    Frame1->show();
    Frame2->show();
    Frame3->show();
    showy->show();
    hidey->hide();
    Label9->hide();
    Label10->hide();
    graphDrawn_ = false;
}

void Graphing::drawMessage(const QString &text)
{
    canvas().setForeColor(Black);
    DrawAngledText(*this, OriginX + AxisLengthX / 2.0, OriginY + 3.0 * TextUnit, 10, 0, Arial,
                   text);
}

void Graphing::drawTitleX()
{
    canvas().setForeColor(Black);
    DrawAngledText(*this, OriginX + AxisX.TickCount / 2.0 * AxisX.TickSpacing,
                   OriginY + 3.0 * TextUnit, 10, 0, Arial, Text2->text());
}

void Graphing::drawTitleY(const QString &title, double x, double startY)
{
    // The title runs up from startY. One that would rise above the plotting
    // area, into the buttons or the graph's title, starts lower down, as far
    // as the x axis.
    const double top = OriginY - AxisLengthY;
    const double y =
        std::clamp(top + TextWidth(title, 10), startY, std::max(startY, double(OriginY)));
    canvas().setForeColor(Black);
    DrawAngledText(*this, std::max(15.0, x), y, 10, 90, Arial, title);
}

void Graphing::drawXAxisLabels(double height)
{
    // Labels at least their own width apart.
    double widest = 0;
    for (int s : axisLabelTicks(AxisX.FirstTick, AxisX.LastTick, 1))
        widest = std::max(widest, TextWidth(TickLabelText(s / AxisX.AxisScale), 8));
    const double minimumStep = AxisX.TickSpacing > 0 ? (widest + 150) / AxisX.TickSpacing : 1;
    canvas().setForeColor(Black);
    canvas().setDrawWidth(1);
    for (int s : axisLabelTicks(AxisX.FirstTick, AxisX.LastTick, minimumStep)) {
        const double px =
            roundAs(OriginX + (s - AxisX.FirstTick) * AxisX.TickSpacing, Rounding::HalfEven);
        const QString text = TickLabelText(s / AxisX.AxisScale);
        const double width = TextWidth(text, 8);
        // Short labels start 50 units left of their tick; longer ones are
        // centred on it.
        const double x = width <= 200 ? px - 50 : px - width / 2;
        DrawAngledText(*this, x, OriginY + TextUnit / 2.0, 8, 0, Arial, text);
        canvas().line(px, OriginY, px, OriginY - height, GridColour);
    }
}

void Graphing::drawYAxisLabels(const Axis &axis, int offset, double *labelEdge)
{
    const double minimumStep = axis.TickSpacing > 0 ? 240 / axis.TickSpacing : 1;
    const double right = OriginX + AxisX.TickCount * AxisX.TickSpacing;
    double edge = offset == 0 ? OriginX : right;
    canvas().setDrawWidth(1);
    for (int s : axisLabelTicks(axis.FirstTick, axis.LastTick, minimumStep)) {
        const double py =
            roundAs(OriginY - (s - axis.FirstTick) * axis.TickSpacing, Rounding::HalfEven);
        const QString text = TickLabelText(s / axis.AxisScale);
        const double width = TextWidth(text, 8);
        double x = OriginX + offset - 6.0 * TextUnit;
        if (offset == 0) {
            // A label too long for the margin ends just left of the axis.
            x = std::min(x, OriginX - 60 - width);
            edge = std::min(edge, x);
        } else {
            edge = std::max(edge, x + width);
        }
        canvas().setForeColor(Black);
        DrawAngledText(*this, x, py - 100, 8, 0, Arial, text);
        if (offset == 0)
            canvas().line(OriginX, py, right, py, GridColour);
        else
            canvas().line(right, py, right + TextUnit, py, Red);
    }
    if (labelEdge)
        *labelEdge = edge;
}

double Graphing::drawPlainAxes(const Axis &axis, double &labelLeft)
{
    const double height = axis.TickCount * axis.TickSpacing;
    drawXAxisLabels(height);
    labelLeft = OriginX;
    drawYAxisLabels(axis, 0, &labelLeft);
    canvas().setDrawWidth(2);
    canvas().line(OriginX, OriginY, OriginX + AxisX.TickCount * AxisX.TickSpacing, OriginY, Black);
    canvas().line(OriginX, OriginY, OriginX, OriginY - height, Black);
    canvas().setDrawWidth(1);
    drawTitleX();
    return height;
}

void Graphing::drawXYGraph()
{
    if (!AxisX.valid || AxisX.TickCount == 0)
        return drawMessage(QStringLiteral("No Valid X Data"));
    if (!AxisY.valid)
        return drawMessage(QStringLiteral("No Valid Y Data"));
    double labelLeft = OriginX;
    const double height = drawPlainAxes(AxisY, labelLeft);
    drawTitleY(Text3->text(), std::min(OriginX - 10.0 * TextUnit, labelLeft - 260),
               OriginY - height / 2);

    for (std::size_t i = 0; i < GraphData.size(); ++i)
        point(mapX(GraphData[i].x), mapY(AxisY, GraphData[i].y), Black);
    if (Check1->isChecked()) {
        for (std::size_t i = 0; i + 1 < GraphData.size(); ++i)
            canvas().line(mapX(GraphData[i].x), mapY(AxisY, GraphData[i].y),
                          mapX(GraphData[i + 1].x), mapY(AxisY, GraphData[i + 1].y), Black);
    }
    graphDrawn_ = true;
}

void Graphing::drawXYY1Graph()
{
    if (!AxisX.valid || AxisX.TickCount == 0)
        return drawMessage(QStringLiteral("No Valid X Data"));
    if (!AxisY1.valid || AxisY1.TickCount == 0)
        return drawMessage(QStringLiteral("No Valid Y1 Data"));
    if (!AxisY.valid)
        return drawMessage(QStringLiteral("No Valid Y Data"));
    const double width = AxisX.TickCount * AxisX.TickSpacing;
    const double height = AxisY.TickCount * AxisY.TickSpacing;
    const double height1 = AxisY1.TickCount * AxisY1.TickSpacing;
    drawXAxisLabels(height);
    double labelLeft = OriginX;
    drawYAxisLabels(AxisY, 0, &labelLeft);
    double labelRight = OriginX + width;
    drawYAxisLabels(AxisY1, RoundedInt(width + 8.0 * TextUnit), &labelRight);
    canvas().setDrawWidth(2);
    canvas().line(OriginX, OriginY, OriginX + width, OriginY, Black);
    canvas().line(OriginX, OriginY, OriginX, OriginY - height, Blue);
    canvas().line(OriginX + width, OriginY, OriginX + width, OriginY - height1, Red);
    canvas().setDrawWidth(1);
    drawTitleX();
    drawTitleY(Text3->text(), std::min(OriginX - 10.0 * TextUnit, labelLeft - 260),
               OriginY - height / 2);
    // The Y1 title right of its labels, and never past the form's edge.
    const double y1TitleX =
        std::min(std::max(OriginX + width + 6.0 * TextUnit, labelRight + 60), formWidth() - 240.0);
    drawTitleY(Text4->text(), y1TitleX, OriginY - height / 2);

    for (const auto &row : GraphData) {
        point(mapX(row.x), mapY(AxisY, row.y), Blue);
        point(mapX(row.x), mapY(AxisY1, row.y1), Red);
    }
    if (Check1->isChecked()) {
        for (std::size_t i = 0; i + 1 < GraphData.size(); ++i) {
            const auto &a = GraphData[i];
            const auto &b = GraphData[i + 1];
            canvas().line(mapX(a.x), mapY(AxisY, a.y), mapX(b.x), mapY(AxisY, b.y), Blue);
            canvas().line(mapX(a.x), mapY(AxisY1, a.y1), mapX(b.x), mapY(AxisY1, b.y1), Red);
        }
    }
    graphDrawn_ = true;
}

void Graphing::drawPercentGraph()
{
    if (!AxisX.valid || AxisX.TickCount == 0)
        return drawMessage(QStringLiteral("No Valid X Data"));
    const double y0 = GraphData.front().y;
    if (y0 == 0)
        return drawMessage(QStringLiteral("First Value of Y is 0 !"));
    if (!AxisP.valid)
        return drawMessage(QStringLiteral("No Valid Y Data"));
    double labelLeft = OriginX;
    drawPlainAxes(AxisP, labelLeft);
    drawTitleY(QStringLiteral("Percentage Change in ") + Text3->text(),
               std::min(OriginX - 11.0 * TextUnit, labelLeft - 260),
               OriginY - AxisP.LastTick / 2.0 * AxisP.TickSpacing);

    auto percent = [y0](double y) { return (y / y0 - 1) * 100; };
    for (const auto &row : GraphData)
        point(mapX(row.x), mapY(AxisP, percent(row.y)), Black);
    if (Check1->isChecked()) {
        for (std::size_t i = 0; i + 1 < GraphData.size(); ++i)
            canvas().line(mapX(GraphData[i].x), mapY(AxisP, percent(GraphData[i].y)),
                          mapX(GraphData[i + 1].x), mapY(AxisP, percent(GraphData[i + 1].y)),
                          Black);
    }
    graphDrawn_ = true;
}

void Graphing::drawCircularGraph(bool withY1)
{
    const double xRange = Extremes.MaxX - Extremes.MinX;
    const double yRange = Extremes.MaxY - Extremes.MinY;
    const double y1Range = Extremes.MaxY1 - Extremes.MinY1;
    if (!std::isfinite(xRange) || !(xRange > 0) || !std::isfinite(yRange) || !(yRange > 0))
        return drawMessage(QStringLiteral("No Valid Data"));
    if (withY1 && (!std::isfinite(y1Range) || !(y1Range > 0)))
        return drawMessage(QStringLiteral("No Valid Y1 Data"));

    const double cx = roundAs(formWidth() / 2.0, Rounding::HalfEven);
    const double cy = roundAs(formHeight() / 2.0, Rounding::HalfEven);
    const double R = cy / 2;
    canvas().setDrawWidth(1);
    canvas().circle(cx, cy, R, Green);

    // Values sit at R + y k, so y from -range to +range stays between 0
    // and 2 R. Values lying wholly further from 0 than that are measured
    // from their middle, or they would leave the form.
    auto radiusOf = [R](double minimum, double maximum, double range) {
        const double k = R / range / 2;
        const bool nearZero = std::max(std::fabs(minimum), std::fabs(maximum)) <= 2 * range;
        const double centre = nearZero ? 0.0 : minimum / 2 + maximum / 2;
        return [=](double v) { return R + (v - centre) * k; };
    };
    const auto radiusY = radiusOf(Extremes.MinY, Extremes.MaxY, yRange);
    const auto radiusY1 = radiusOf(Extremes.MinY1, Extremes.MaxY1, withY1 ? y1Range : 1.0);
    auto place = [&](double x, double r) {
        const double a = x / xRange * 2 * shell::kPiTwelveFigures;
        return QPointF(cx + r * std::cos(a), cy - r * std::sin(a));
    };

    canvas().line(cx + R, cy, cx, cy, Black);
    canvas().setForeColor(Black);
    DrawAngledText(*this, cx + R / 2, cy, 8, 0, Arial, QStringLiteral("X = Zero"));

    const QColor yColour = withY1 ? Blue : Black;
    for (const auto &row : GraphData) {
        const QPointF p = place(row.x, radiusY(row.y));
        point(p.x(), p.y(), yColour);
        if (withY1) {
            const QPointF p1 = place(row.x, radiusY1(row.y1));
            point(p1.x(), p1.y(), Red);
        }
    }
    if (Check1->isChecked()) {
        const std::size_t n = GraphData.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto &a = GraphData[i];
            const auto &b = GraphData[(i + 1) % n];
            const QPointF p = place(a.x, radiusY(a.y));
            const QPointF q = place(b.x, radiusY(b.y));
            canvas().line(p.x(), p.y(), q.x(), q.y(), Blue);
            if (withY1) {
                const QPointF p1 = place(a.x, radiusY1(a.y1));
                const QPointF q1 = place(b.x, radiusY1(b.y1));
                canvas().line(p1.x(), p1.y(), q1.x(), q1.y(), Red);
            }
        }
    }
    graphDrawn_ = true;
}

void Graphing::drawFit()
{
    Label10->clear();
    // The curve is drawn with the x-y graph's mappings over whatever graph
    // is shown; not over a message, nor without both axes.
    const bool drawCurve = graphDrawn_ && AxisX.valid && AxisX.TickCount != 0 && AxisY.valid;
    canvas().setDrawWidth(1);

    if (Option2[1]->isChecked()) {
        const StraightLineFit fit = FitStraightLine(GraphData);
        Label10->setText(straightLineEquationText(fit));
        if (drawCurve && fit.status == FitStatus::Fitted) {
            clippedLine(mapX(Extremes.MinX), mapY(AxisY, fit.valueAt(Extremes.MinX)),
                        mapX(Extremes.MaxX), mapY(AxisY, fit.valueAt(Extremes.MaxX)), Green);
        }
    } else if (Option2[2]->isChecked()) {
        const PowerLawFit fit = FitPowerLaw(GraphData);
        Label10->setText(powerLawEquationText(fit));
        if (drawCurve && fit.status == FitStatus::Fitted) {
            const double step = 10 * AxisX.AxisScale;
            for (int v = 10 * AxisX.FirstTick; v <= 10 * AxisX.LastTick; ++v) {
                if (v == 0)
                    continue;
                const double x1 = v / step;
                const double x2 = (v + 1) / step;
                // No curve where x <= 0: its ends come back undefined.
                clippedLine(mapX(x1), mapY(AxisY, fit.valueAt(x1)), mapX(x2),
                            mapY(AxisY, fit.valueAt(x2)), Green);
            }
        }
    } else if (Option2[3]->isChecked()) {
        const int M =
            std::clamp(1 + toInt32(std::fabs(Val(Text6->text())), Rounding::WholePart).value_or(2),
                       1, MaxCoefficients);
        const PolynomialFit fit = FitPolynomial(GraphData, int(GraphData.size()), M);
        Label10->setText(polynomialEquationText(fit));
        if (drawCurve && fit.status == FitStatus::Fitted) {
            const double step = 10 * AxisX.AxisScale;
            for (int v = 10 * AxisX.FirstTick; v <= 10 * AxisX.LastTick - 10; ++v) {
                const double x1 = v / step;
                const double x2 = (v + 1) / step;
                clippedLine(mapX(x1), mapY(AxisY, fit.valueAt(x1)), mapX(x2),
                            mapY(AxisY, fit.valueAt(x2)), Green);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Printing and leaving.

void Graphing::printGraph()
{
    // The Show and Hide buttons are left off the printout and come back as
    // they were, whatever happens while printing.
    struct Restore {
        Graphing *form;
        bool showyVisible;
        bool hideyVisible;
        ~Restore()
        {
            form->showy->setVisible(showyVisible);
            form->hidey->setVisible(hideyVisible);
            form->Label7->clear();
        }
    };
    bool printed = false;
    {
        const Restore restore{this, !showy->isHidden(), !hidey->isHidden()};
        showy->hide();
        hidey->hide();
        Label7->setText(QStringLiteral("Printed ") +
                        Format(platform::services().clock(), QStringLiteral("ddddd ttttt")));
        printed = ui::PrintForm(this);
    }
    if (!printed)
        ui::msgBox(this, QStringLiteral("The form can't be printed."));
}

bool Graphing::saveGraphFile()
{
    QStringList lines;
    for (int i = 0; i < List1->count(); ++i)
        lines << List1->item(i)->text();
    return graphs::saveGraphFile(platform::dataFilePath(QStringLiteral("graph.dat")), lines,
                                 fileNeedsBackup_, lastBackup_);
}

void Graphing::quit()
{
    const QString previousBackup = lastBackup_;
    const bool saved = saveGraphFile();
    if (lastBackup_ != previousBackup)
        ui::msgBox(this, graphFileBackupMessage(lastBackup_));
    if (!saved)
        ui::msgBox(this, QStringLiteral("The graph data can't be saved."));
    ui::Show(QStringLiteral("StartUp"));
    ui::Hide(this);
}
