// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/threads/Threading.h"

#include "core/threads/current_thread.h"
#include "core/threads/drill_sizes.h"
#include "core/threads/thread_dimensions.h"
#include "core/threads/thread_drawings.h"
#include "core/threads/thread_table.h"
#include "forms/threads/Screwcutting.h"
#include "forms/threads/Wires.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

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
    // Clear of the angle mark and its captions, above the drawing's top line.
    cmdWires = addButton(QStringLiteral("cmdWires"), QStringLiteral("Measure over &Wires..."), 7860,
                         60, 2220, 495);
    connect(cmdWires, &QPushButton::clicked, this,
            [this] { Wires::openFor(Module1::currentThread(), this); });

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
    canvas().draw(threads::threadingArtwork());
    ShowSeriesDimensions();
    const threads::ThreadFormDrawing drawing = threads::threadFormDrawing(
        Module1::currentThread(), formWidth(), formHeight(), ui::textExtent);
    CrestLabelArea = drawing.crestLabelArea;
    canvas().draw(drawing.strokes);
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
    Module1::takeProfile(ct, d);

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
