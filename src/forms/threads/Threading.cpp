#include "forms/threads/Threading.h"
#include "core/shell/units.h"

#include "core/shell/checked.h"
#include "core/threads/current_thread.h"
#include "core/threads/drill_sizes.h"
#include "core/threads/thread_dimensions.h"
#include "core/threads/thread_table.h"
#include "forms/threads/Screwcutting.h"
#include "forms/threads/thread_profile_drawing.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include "ui/colours.h"
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

using ui::Black;
using ui::Blue;
using ui::Green;
using ui::Red;
using ui::White;

namespace
{

constexpr double Pi = shell::kPi;

} // namespace

Threading::Threading()
    : ui::Form(QStringLiteral("Threading"), 11475, 8100,
               QStringLiteral("Thread Calculations and Screwcutting "))
{
    Quit = addButton(QStringLiteral("Quit"), QStringLiteral("&Quit"), 120, 60, 1000, 495);
    Command2 =
        addButton(QStringLiteral("Command2"), QStringLiteral("&Print Form"), 1200, 60, 1100, 495);
    Command1 = addButton(QStringLiteral("Command1"), QStringLiteral("&Screwcutting Help"), 2400, 60,
                         1400, 495);
    connect(Quit, &QPushButton::clicked, this, [this] { quit(); });
    setPrintFormButton(Command2);
    connect(Command1, &QPushButton::clicked, this, [this] { openScrewcutting(); });

    Label12 = addLabel(QStringLiteral("Label12"),
                       QStringLiteral("Press F1 for Background Information"), 10320, 60, 1095, 645);
    Label12->setWordWrap(true);

    // The value boxes stand on the drawing: borderless, centred, read-only.
    const auto box = [this](int n, int x, int y, int w) {
        QLineEdit *t = addTextBox(QStringLiteral("Text%1").arg(n), QString(), x, y, w, 240);
        t->setFrame(false);
        t->setAlignment(Qt::AlignCenter);
        t->setReadOnly(true);
        t->setTextMargins(0, 0, 0, 0);
        return t;
    };
    const auto label = [this](const QString &name, const QString &caption, int x, int y, int w,
                              int h) {
        QLabel *l = addLabel(name, caption, x, y, w, h);
        l->setWordWrap(h > 300);
        return l;
    };

    // The angle and its captions stand right of the angle mark (at most 410
    // units right of the apex), so the box hides none of it.
    Text10 = box(10, 6360, 480, 480);
    Label7 = label(QStringLiteral("Label7"), QStringLiteral("Angle"), 6900, 240, 720, 240);
    Label8 = label(QStringLiteral("Label8"), QStringLiteral("degrees"), 6900, 480, 720, 240);

    Label3 =
        label(QStringLiteral("Label3"), QStringLiteral("Major Diameter"), 1440, 2040, 1560, 240);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Text3 = box(3, 1920, 2280, 1080);
    Text4 = box(4, 1920, 2520, 1080);

    Label1 =
        label(QStringLiteral("Label1"), QStringLiteral("Triangular depth"), 3000, 2400, 780, 465);
    Text2 = box(2, 3000, 2880, 960);
    Text1 = box(1, 3000, 3120, 960);

    Label14 = label(QStringLiteral("Label14"), QStringLiteral("Effective Diameter"), 1440, 3240,
                    1560, 240);
    Label14->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Text17 = box(17, 1920, 3480, 1080);
    Text18 = box(18, 1920, 3720, 1080);

    Label9 =
        label(QStringLiteral("Label9"), QStringLiteral("Clearance  Drill"), 1440, 4080, 1560, 240);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Text13 = box(13, 1920, 4320, 1080);
    Text14 = box(14, 1920, 4560, 1080);

    Label4 = label(QStringLiteral("Label4"), QStringLiteral("Pitch"), 3480, 5280, 540, 240);
    Text6 = box(6, 4080, 5280, 1080);
    Text5 = box(5, 4080, 5520, 1080);
    Text7 = box(7, 5400, 5280, 720);
    Label5 = label(QStringLiteral("Label5"), QStringLiteral("TPI"), 6180, 5280, 420, 240);

    Label10 =
        label(QStringLiteral("Label10"), QStringLiteral("Tapping Drill"), 2040, 5520, 1200, 240);
    Text15 = box(15, 2040, 5760, 1920);
    Text16 = box(16, 2040, 6000, 1920);

    Label11 =
        label(QStringLiteral("Label11"), QStringLiteral("OR,    Select the Tappng Drill here ->"),
              4020, 5880, 1200, 720);
    List13 = addList(QStringLiteral("List13"), 5280, 5520, 2250, 825, true);
    List13->setFont(ui::fixedFont(8));
    List13->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Text11 = box(11, 6960, 6360, 2700);
    Text9 = box(9, 8760, 6840, 1200);
    Text8 = box(8, 8760, 7200, 1200);
    Label6 =
        label(QStringLiteral("Label6"), QStringLiteral(" Across Flats"), 10020, 7020, 1380, 240);

    Label2 = label(QStringLiteral("Label2"), QStringLiteral("Click on Size"), 240, 6720, 1500, 240);
    QListWidget **lists[12] = {&List1, &List2, &List3, &List4,  &List5,  &List6,
                               &List7, &List8, &List9, &List10, &List11, &List12};
    for (int s = 1; s <= 12; ++s) {
        QListWidget *l = addList(QStringLiteral("List%1").arg(s), 240, 6960, 1680, 1020);
        l->setVisible(false);
        *lists[s - 1] = l;
        sizeLists_[s] = l;
        ui::onClick(l, [this](int) { UpdateThread(); });
    }
    ui::onClick(List13, [this](int) { UpdateThread(); });

    Frame1 =
        addFrame(QStringLiteral("Frame1"), QStringLiteral("Thread Name"), 2040, 6840, 6600, 1200);
    QRadioButton **options[12] = {&Option1, &Option2, &Option3, &Option4,  &Option5,  &Option6,
                                  &Option7, &Option8, &Option9, &Option10, &Option11, &Option12};
    for (int s = 1; s <= 12; ++s) {
        const int column = (s - 1) / 3, row = (s - 1) % 3;
        QRadioButton *o = addOption(QStringLiteral("Option%1").arg(s), threads::seriesCaption(s),
                                    120 + column * 1600, 270 + row * 285, 1560, 270, Frame1);
        *options[s - 1] = o;
        options_[s] = o;
        ui::onClick(o, [this, s] { optionClick(s); });
    }
}

void Threading::load()
{
    Module1::currentThread().HalfAngle = Module1::HalfAngle60;
    threads::FillThreadTables1To6();
    threads::FillThreadTables7To12();
    List1->addItems(threads::threadSizeKeys(1));
    List1->setVisible(true);
    Option1->setChecked(true);
    for (int s = 2; s <= 12; ++s) {
        sizeLists_[s]->addItems(threads::threadSizeKeys(s));
        sizeLists_[s]->setVisible(false);
    }
    List13->addItems(threads::tappingDrillList());
    List1->setCurrentRow(0);
    UpdateThread();
}

void Threading::optionClick(int series)
{
    Module1::currentThread().CurrentSeries = static_cast<std::int16_t>(series);
    HideSizeLists();
    QListWidget *list = sizeLists_[series];
    list->setVisible(true);
    list->setCurrentRow(DefaultSizeIndex[series - 1]);
    UpdateThread();
}

void Threading::HideSizeLists()
{
    for (int s = 1; s <= 12; ++s)
        sizeLists_[s]->setVisible(false);
}

void Threading::UpdateThread()
{
    canvas().clear();
    const double cx = Module1::roundHalfEven(formWidth() / 2.0);
    const double cy = Module1::roundHalfEven(formHeight() / 2.0);
    drawArtwork();
    ShowSeriesDimensions();
    drawThreadForm(cx, cy);
}

void Threading::ShowSeriesDimensions()
{
    int series = 0;
    for (int s = 1; s <= 12 && !series; ++s)
        if (options_[s]->isChecked())
            series = s;
    if (!series)
        return;
    auto &ct = Module1::currentThread();
    QListWidget *list = sizeLists_[series];
    ct.CurrentRow = static_cast<std::int16_t>(list->currentRow() + 1);
    ct.CurrentSizeText = ui::listText(list, list->currentRow());

    const threads::ThreadDimensions d = threads::seriesDimensions(series, ct.CurrentRow);
    showBoxes(d.boxes);
    ct.TriangleHeight = d.TriangleHeight;
    ct.PitchInch = d.PitchInch;
    ct.MajorDiameterInch = d.MajorDiameterInch;
    ct.HalfAngle = d.HalfAngle;
    ct.RootRadius = d.RootRadius;
    ct.CrestTruncation = d.CrestTruncation;
    ct.RootTruncation = d.RootTruncation;

    const int drill = List13->currentRow();
    if (drill >= 0) {
        ct.TapDrillInch = threads::tapDrillOfEntry(ui::listText(List13, drill));
        ct.Engagement = threads::threadEngagement(series, ct.CurrentRow, ct.TapDrillInch);
        ShowEngagement();
    }
}

void Threading::showBoxes(const threads::ThreadBoxes &b)
{
    Text1->setText(b.Text1);
    Text2->setText(b.Text2);
    Text3->setText(b.Text3);
    Text4->setText(b.Text4);
    Text5->setText(b.Text5);
    Text6->setText(b.Text6);
    Text7->setText(b.Text7);
    Text8->setText(b.Text8);
    Text9->setText(b.Text9);
    Text10->setText(b.Text10);
    Text13->setText(b.Text13);
    Text14->setText(b.Text14);
    Text15->setText(b.Text15);
    Text16->setText(b.Text16);
    Text17->setText(b.Text17);
    Text18->setText(b.Text18);
}

void Threading::ShowEngagement()
{
    Text11->setText(threads::engagementText(Module1::currentThread().Engagement));
}

void Threading::PrintAtThreading(double x, double y, const QString &text)
{
    canvas().printAt(x, y, text);
}

void Threading::openScrewcutting()
{
    Screwcutting::openFor(Module1::currentThread(), this);
}

void Threading::drawArtwork()
{
    ui::Canvas &c = canvas();
    c.setDrawWidth(1);
    // A bolt with its thread's minor diameter dashed in below the plain shank.
    c.box(300, 900, 1620, 1560, Black);
    c.line(630, 900, 630, 1560, Black);
    c.line(1290, 900, 1290, 1560, Black);
    c.line(540, 1560, 540, 6480, Black);
    c.line(1380, 1560, 1380, 6480, Black);
    c.line(540, 6480, 630, 6600, Black);
    c.line(1380, 6480, 1290, 6600, Black);
    c.line(630, 6600, 1290, 6600, Black);
    for (int y = 3000; y < 6480; y += 180) {
        c.line(630, y, 630, y + 100, Black);
        c.line(1290, y, 1290, y + 100, Black);
    }
    c.line(540, 3000, 1380, 3000, Black);
    // A nut on the bolt.
    c.box(240, 5160, 1680, 5580, Red);
    c.line(600, 5160, 600, 5580, Red);
    c.line(1320, 5160, 1320, 5580, Red);

    // Dimension arrows from the bolt to the boxes beside it.
    const auto across = [&c](double x1, double x2, double y, double boxX) {
        c.line(x1, y, x2, y, Blue);
        c.line(x1, y, x1 + 90, y - 45, Blue);
        c.line(x1, y, x1 + 90, y + 45, Blue);
        c.line(x2, y, x2 - 90, y - 45, Blue);
        c.line(x2, y, x2 - 90, y + 45, Blue);
        c.line(x2, y, boxX, y, Blue);
    };
    across(540, 1380, 2400, 1920); // major diameter
    across(585, 1335, 3600, 1920); // effective diameter
    across(450, 1470, 4440, 1920); // clearance drill
    c.line(450, 4320, 450, 4560, Blue);
    c.line(1470, 4320, 1470, 4560, Blue);
    across(630, 1290, 5880, 2040); // tapping drill

    // The triangle's height beside the drawing of the thread.
    c.line(3900, 1048, 3900, 4601, Blue);
    c.line(3900, 1048, 3855, 1138, Blue);
    c.line(3900, 1048, 3945, 1138, Blue);
    c.line(3900, 4601, 3855, 4511, Blue);
    c.line(3900, 4601, 3945, 4511, Blue);

    // A nut seen end on, measured across its flats.
    const double nx = 10560, ny = 5880, flat = 540, corner = flat / std::cos(Pi / 6);
    for (int k = 0; k < 6; ++k) {
        const double a0 = k * Pi / 3, a1 = (k + 1) * Pi / 3;
        c.line(nx + corner * std::cos(a0), ny - corner * std::sin(a0), nx + corner * std::cos(a1),
               ny - corner * std::sin(a1), Red);
    }
    c.circle(nx, ny, 300, Red);
    const double ax = nx + 780;
    c.line(nx + corner / 2 + 60, ny - flat, ax + 90, ny - flat, Blue);
    c.line(nx + corner / 2 + 60, ny + flat, ax + 90, ny + flat, Blue);
    c.line(ax, ny - flat, ax, ny + flat, Blue);
    c.line(ax, ny - flat, ax - 45, ny - flat + 90, Blue);
    c.line(ax, ny - flat, ax + 45, ny - flat + 90, Blue);
    c.line(ax, ny + flat, ax - 45, ny + flat - 90, Blue);
    c.line(ax, ny + flat, ax + 45, ny + flat - 90, Blue);
}

void Threading::drawThreadForm(double cx, double cy)
{
    const auto &ct = Module1::currentThread();
    const double H = ct.TriangleHeight, p = ct.PitchInch, r = ct.RootRadius;
    const double c1 = ct.CrestTruncation, c2 = ct.RootTruncation, alpha = ct.HalfAngle;
    const int series = ct.CurrentSeries;
    ui::Canvas &c = canvas();

    // 1. Scale and origin; the picture depends only on the thread's proportions.
    const double S = 2 * cy / (2.28 * H);
    const double X0 = Module1::roundHalfEven(2 * cx / 3);
    const double Y0 = Module1::roundHalfEven(1.136 * cy);
    const double E = H * S;
    const double h = p / 2;
    const double tanA = std::tan(alpha);

    // 2. The pitch, dimensioned below the thread.
    c.setDrawWidth(1);
    const double yp = Y0 + E / 10;
    c.line(X0, yp, X0 + p * S, yp, Black);
    c.line(X0 + p * S, yp - E / 15, X0 + p * S, yp + E / 15, Black);
    for (const double sign : {1.0, -1.0}) {
        const double tip = sign > 0 ? X0 : X0 + p * S;
        c.line(tip, yp, tip + sign * E / 15, yp - E / 40, Black);
        c.line(tip, yp, tip + sign * E / 15, yp + E / 40, Black);
    }

    // 3. The thread angle at the apex of the fundamental triangle.
    const double apexX = X0 + h * S, apexY = Y0 - E;
    c.line(apexX, apexY, apexX + E / 5 * tanA, apexY - E / 5, Black);
    c.line(apexX, apexY, apexX - E / 5 * tanA, apexY - E / 5, Black);
    c.circle(apexX, apexY, E / 5, Black, Pi / 2 - alpha, Pi / 2 + alpha);

    // 4. Labels.
    c.setFont(ui::fontFor(QStringLiteral("MS Sans Serif"), 8));
    c.setForeColor(Blue);
    PrintAtThreading(X0 + p * S, Y0 - E / 3, QStringLiteral("Root"));
    {
        // "Crest" centred under the first crest, low enough that the flanks
        // of both profiles (the bolt's drawn E/90 lower, 3 pixels wide) pass
        // outside it and below the crest's flat or rounding.
        const QString crest = QStringLiteral("Crest");
        const double half =
            QFontMetricsF(c.font()).horizontalAdvance(crest) * ui::kTwipsPerPixel / 2;
        const double clear = 3 * ui::kTwipsPerPixel;
        double crestBottom = c1; // inches below the apex where the crest gives way to the flanks
        if (series == 1 || (series >= 4 && series <= 6))
            crestBottom = c1 + r;
        else if (series == 7 || series == 8)
            crestBottom = c1 / (std::cos(alpha) * std::cos(alpha));
        const double below = std::max((half + clear) / tanA, crestBottom * S + clear);
        const double top = apexY + E / 90 + below;
        PrintAtThreading(apexX - half, top, crest);
        CrestLabelArea = QRectF(apexX - half, top, 2 * half,
                                QFontMetricsF(c.font()).height() * ui::kTwipsPerPixel);
    }
    PrintAtThreading(X0 + 1.5 * h * S, Y0 - E / 2, QStringLiteral("   Flank"));
    c.setFont(ui::fontFor(QStringLiteral("MS Sans Serif"), 10, true));
    c.setForeColor(Red);
    PrintAtThreading(X0 + 1.5 * h * S, Y0 - 1.1 * E + c1 * S, QStringLiteral("INTERNAL THREAD"));
    c.setForeColor(Blue);
    // Between the root line and the triangle's base where there is room,
    // else above the root line: never across either.
    const double boltHeight = QFontMetricsF(c.font()).height() * ui::kTwipsPerPixel;
    const double rootLine = Y0 - c2 * S, clear = 2 * ui::kTwipsPerPixel;
    double boltY = rootLine - clear - boltHeight;
    if (rootLine + clear + boltHeight <= Y0 - clear)
        boltY = std::clamp(Y0 - 0.1 * E, rootLine + clear, Y0 - clear - boltHeight);
    PrintAtThreading(X0 + 2.5 * h * S, boltY, QStringLiteral("BOLT"));
    c.setFont(ui::fontFor(QStringLiteral("MS Sans Serif"), 8));
    c.setForeColor(Black);

    // 5. Construction lines: crest and root levels and the fundamental triangle.
    for (const double y : {Y0 - E, Y0, Y0 - E + c1 * S, Y0 - c2 * S})
        c.line(X0, y, X0 + 2 * cx, y, Green);
    c.setCurrent(X0, Y0);
    for (int k = 1; k <= 5; ++k)
        c.lineTo(X0 + k * h * S, k % 2 ? Y0 - E : Y0, Green);

    // 6. Three pitches of the internal thread (red), then of the bolt (blue)
    // a little lower. x is in inches from X0; y levels are inches above Y0.
    c.setDrawWidth(3);
    const Module1::ThreadProfile profile{series, H, p, r, c1, c2, alpha};
    for (const bool bolt : {false, true})
        Module1::drawThreadProfile(c, profile, bolt, X0, Y0 + (bolt ? E / 90 : 0), S, false,
                                   bolt ? Blue : Red);
    c.setDrawWidth(1);
}
