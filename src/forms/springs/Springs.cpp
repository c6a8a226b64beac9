// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/springs/Springs.h"

#include "core/shell/numbers.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using springs::Kind;

namespace
{
constexpr int kLine = 210;    // a one-line label
constexpr int kBox = 285;     // a text box
constexpr int kResult = 240;  // a one-line result
constexpr int kPitch = 255;   // from one result line to the next
constexpr int kFrameX = 6720; // every kind's frame sits here
constexpr int kFrameY = 780;
constexpr int kFrameW = 4620;
constexpr int kFrameH = 7290;
constexpr int kInner = 4380;        // full width inside a frame
constexpr int kHalf = 2160;         // half of it, less a gap
constexpr int kDrawingWidth = 6660; // the drawing area, from the left edge

void write(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

void write(QPlainTextEdit *box, const QString &text)
{
    const QString shown = ui::shownLines(text);
    if (box->toPlainText() != shown)
        box->setPlainText(shown);
}

double value(const QLineEdit *box)
{
    return Module1::Val(box->text());
}
} // namespace

Springs::Springs()
    : ui::Form(QStringLiteral("Springs"), 11400, 8130, QStringLiteral("Spring Calculations"))
{
    const QFont heading = ui::fontFor(QStringLiteral("MS Sans Serif"), 8.25, true);

    quitButton = addButton(QStringLiteral("quit"), QStringLiteral("&Quit"), 120, 120, 1080, 495);
    prn = addButton(QStringLiteral("prn"), QStringLiteral("&Print "), 1320, 120, 1080, 495);
    Label31 = addLabel(QStringLiteral("Label31"),
                       QStringLiteral("For Torsion Springs, and Single Leaf Leaf-Springs go to the "
                                      "'Beam, Shaft and Disc Analyses' Utility"),
                       2520, 120, 4020, 720);
    Label31->setWordWrap(true);
    Label17 = addLabel(QStringLiteral("Label17"),
                       QStringLiteral("The amplitude of the above movement equals the calculated "
                                      "deflection,  but the speed is not significant"),
                       120, 7560, 6420, 480);
    Label17->setWordWrap(true);

    Units = addFrame(QStringLiteral("Units"), QStringLiteral("Units"), kFrameX, 0, 1560, 765);
    mm = addOption(QStringLiteral("mm"), QStringLiteral("mm, kg, N"), 120, 225, 1380, 240, Units);
    inch =
        addOption(QStringLiteral("inch"), QStringLiteral("inch, lb"), 120, 480, 1380, 240, Units);
    SpringType =
        addFrame(QStringLiteral("SpringType"), QStringLiteral("Spring Type"), 8340, 0, 3000, 765);
    Option3 = addOption(QStringLiteral("Option3"), QStringLiteral("Coil"), 120, 225, 1200, 240,
                        SpringType);
    Option4 = addOption(QStringLiteral("Option4"), QStringLiteral("Leaf"), 120, 480, 1200, 240,
                        SpringType);
    Option5 = addOption(QStringLiteral("Option5"), QStringLiteral("Disc"), 1380, 225, 1560, 240,
                        SpringType);
    Option6 = addOption(QStringLiteral("Option6"), QStringLiteral("Torsion Coil"), 1380, 480, 1560,
                        240, SpringType);

    const auto result = [&](const char *name, int x, int y, int w, QWidget *frame,
                            int h = kResult) {
        QLabel *l = addLabel(QString::fromLatin1(name), QString(), x, y, w, h, frame);
        l->setFrameShape(QFrame::Box);
        l->setWordWrap(true);
        l->setIndent(2);
        return l;
    };
    const auto caption = [&](const char *name, const char *text, int x, int y, int w,
                             QWidget *frame) {
        return addLabel(QString::fromLatin1(name), QString::fromLatin1(text), x, y, w, kLine,
                        frame);
    };
    const auto headingLabel = [&](const char *name, const char *text, int y, QWidget *frame) {
        QLabel *l = caption(name, text, 120, y, 2700, frame);
        l->setFont(heading);
        return l;
    };

    // Coil springs.
    CoilFrame = addFrame(QStringLiteral("CoilFrame"), QStringLiteral("Coil Springs"), kFrameX,
                         kFrameY, kFrameW, kFrameH);
    Label1 = headingLabel("Label1", "Select Material", 210, CoilFrame);
    List1 = addList(QStringLiteral("List1"), 120, 420, kInner, 1770, true, CoilFrame);
    Label2 = headingLabel("Label2", "Select Wire Diameter", 2235, CoilFrame);
    Label2->resize(1800 / 15, Label2->height());
    List2 = addList(QStringLiteral("List2"), 120, 2445, 1740, 1440, true, CoilFrame);
    Option1 = addOption(QStringLiteral("Option1"), QStringLiteral("Set inside diameter"), 1980,
                        2235, 2490, 240, CoilFrame);
    Option2 = addOption(QStringLiteral("Option2"), QStringLiteral("Set outside diameter"), 1980,
                        2490, 2490, 240, CoilFrame);
    Text1 = addTextBox(QStringLiteral("Text1"), QStringLiteral("10"), 1980, 2760, 1050, kBox,
                       CoilFrame);
    Label5 = caption("Label5", "mm", 3090, 2805, 900, CoilFrame);
    Label4 = caption("Label4", "Axial Force on Spring", 1980, 3075, 2490, CoilFrame);
    Text2 = addTextBox(QStringLiteral("Text2"), QStringLiteral("40"), 1980, 3285, 1050, kBox,
                       CoilFrame);
    Label6 = caption("Label6", "N", 3090, 3330, 900, CoilFrame);
    Label8 = caption("Label8", "Number of active coils", 1980, 3600, 2490, CoilFrame);
    Text4 =
        addTextBox(QStringLiteral("Text4"), QStringLiteral("8"), 1980, 3810, 1050, kBox, CoilFrame);
    Label11 = headingLabel("Label11", "Messages", 4140, CoilFrame);
    Text3 =
        addTextArea(QStringLiteral("Text3"), QString(), 120, 4350, kInner, 840, true, CoilFrame);
    Label14 = headingLabel("Label14", "Calculated Values", 5235, CoilFrame);
    int y = 5460;
    Label9 = result("Label9", 120, y, kHalf, CoilFrame);
    Label10 = result("Label10", 120 + kInner - kHalf, y, kHalf, CoilFrame);
    Label7 = result("Label7", 120, y += kPitch, kInner, CoilFrame);
    Label3 = result("Label3", 120, y += kPitch, kHalf, CoilFrame);
    Label12 = result("Label12", 120 + kInner - kHalf, y, kHalf, CoilFrame);
    Label13 = result("Label13", 120, y += kPitch, kInner, CoilFrame);
    Label15 = result("Label15", 120, y += kPitch, kInner, CoilFrame);
    Label16 = result("Label16", 120, y += kPitch, kInner, CoilFrame, 2 * kResult);

    // Leaf springs.
    LeafFrame = addFrame(QStringLiteral("LeafFrame"), QStringLiteral("Leaf Springs"), kFrameX,
                         kFrameY, kFrameW, kFrameH);
    Label18 = headingLabel("Label18", "Select Material", 210, LeafFrame);
    List3 = addList(QStringLiteral("List3"), 120, 420, kInner, 1080, true, LeafFrame);
    struct Entry {
        QLabel **label;
        const char *labelName, *caption;
        QLineEdit **box;
        const char *boxName, *text;
        QLabel **unit;
        const char *unitName;
    };
    const auto entries = [&](std::initializer_list<Entry> list, int top, QWidget *frame) {
        int at = top;
        for (const Entry &e : list) {
            *e.label = caption(e.labelName, e.caption, 120, at + 45, 2400, frame);
            *e.box = addTextBox(QString::fromLatin1(e.boxName), QString::fromLatin1(e.text), 2580,
                                at, 1050, kBox, frame);
            if (e.unit)
                *e.unit = caption(e.unitName, "mm", 3690, at + 45, 780, frame);
            at += 360;
        }
        return at;
    };
    y = entries(
        {{&Label25, "Label25", "Number of Leaves", &Text8, "Text8", "3", nullptr, ""},
         {&Label19, "Label19", "Width of Leaf", &Text5, "Text5", "5", &Label20, "Label20"},
         {&Label21, "Label21", "Thickness of Each Leaf", &Text6, "Text6", "0.3", &Label22,
          "Label22"},
         {&Label23, "Label23", "Distance Between Supports", &Text7, "Text7", "30", &Label24,
          "Label24"},
         {&Label26, "Label26", "Force at Centre", &Text9, "Text9", "10", &Label27, "Label27"}},
        1600, LeafFrame);
    Label32 = headingLabel("Label32", "Messages", y + 60, LeafFrame);
    Text10 = addTextArea(QStringLiteral("Text10"), QString(), 120, y + 270, kInner, 1200, true,
                         LeafFrame);
    y += 270 + 1200 + 90;
    Label28 = headingLabel("Label28", "Calculated Values", y, LeafFrame);
    Label34 = result("Label34", 120, y += 240, kInner, LeafFrame);
    Label29 = result("Label29", 120, y += kPitch, kInner, LeafFrame);
    Label30 = result("Label30", 120, y += kPitch, kInner, LeafFrame);
    Label33 = result("Label33", 120, y += kPitch, kInner, LeafFrame, 2 * kResult);

    // Disc springs.
    DiscFrame =
        addFrame(QStringLiteral("DiscFrame"), QStringLiteral("Disc Spring (Belleville Washer)"),
                 kFrameX, kFrameY, kFrameW, kFrameH);
    Label44 = headingLabel("Label44", "Select Material", 210, DiscFrame);
    List4 = addList(QStringLiteral("List4"), 120, 420, kInner, 900, true, DiscFrame);
    y = entries(
        {{&Label35, "Label35", "Outside Diameter", &Text11, "Text11", "4.75", &Label40, "Label40"},
         {&Label36, "Label36", "Inside Diameter", &Text12, "Text12", "2.36", &Label41, "Label41"},
         {&Label37, "Label37", "Height", &Text13, "Text13", "0.33", &Label42, "Label42"},
         {&Label38, "Label38", "Thickness", &Text14, "Text14", "0.17", &Label43, "Label43"},
         {&Label39, "Label39", "Number of Discs", &Text15, "Text15", "4", nullptr, ""},
         {&Label47, "Label47", "Axial Force", &Text16, "Text16", "30", &Label48, "Label48"}},
        1420, DiscFrame);
    Label48->setText(QStringLiteral("N"));
    Label45 = headingLabel("Label45", "Calculated Values", y + 60, DiscFrame);
    y += 300;
    Label49 = result("Label49", 120, y, kInner, DiscFrame);
    Label50 = result("Label50", 120, y += kPitch, kInner, DiscFrame);
    Label52 = result("Label52", 120, y += kPitch, kInner, DiscFrame);
    Label53 = result("Label53", 120, y += kPitch, kInner, DiscFrame);
    Label51 = result("Label51", 120, y += kPitch, kInner, DiscFrame, 2 * kResult);
    y += 2 * kResult + 90;
    Label46 = headingLabel("Label46", "Messages", y, DiscFrame);
    Text17 = addTextArea(QStringLiteral("Text17"), QString(), 120, y + 210, kInner, 900, true,
                         DiscFrame);

    // Torsion coil springs.
    TorsionFrame = addFrame(QStringLiteral("TorsionFrame"), QStringLiteral("Torsion Coil Spring"),
                            kFrameX, kFrameY, kFrameW, kFrameH);
    Label54 = headingLabel("Label54", "Select Material", 210, TorsionFrame);
    List5 = addList(QStringLiteral("List5"), 120, 420, kInner, 1380, true, TorsionFrame);
    Label57 = headingLabel("Label57", "Select Wire Diameter", 1890, TorsionFrame);
    List6 = addList(QStringLiteral("List6"), 120, 2100, 1740, 1800, true, TorsionFrame);
    Label55 = caption("Label55", "Inside Diameter of Coils", 1980, 2100, 2490, TorsionFrame);
    Text18 = addTextBox(QStringLiteral("Text18"), QStringLiteral("10"), 1980, 2325, 1050, kBox,
                        TorsionFrame);
    Label56 = caption("Label56", "mm", 3090, 2370, 900, TorsionFrame);
    Label59 = caption("Label59", "Number of Coils", 1980, 2700, 2490, TorsionFrame);
    Text19 = addTextBox(QStringLiteral("Text19"), QStringLiteral("4.75"), 1980, 2925, 1050, kBox,
                        TorsionFrame);
    Label61 = caption("Label61", "Torque", 1980, 3300, 2490, TorsionFrame);
    Text20 = addTextBox(QStringLiteral("Text20"), QStringLiteral("0.05"), 1980, 3525, 1050, kBox,
                        TorsionFrame);
    Label62 = caption("Label62", "Nm", 3090, 3570, 900, TorsionFrame);
    Label64 = headingLabel("Label64", "Calculated Values", 4080, TorsionFrame);
    y = 4320;
    Label58 = result("Label58", 120, y, kInner, TorsionFrame);
    Label60 = result("Label60", 120, y += kPitch, kInner, TorsionFrame);
    Label63 = result("Label63", 120, y += kPitch, kInner, TorsionFrame);
    torsionNote =
        addLabel(QStringLiteral("torsionNote"), QString(), 120, y + 360, kInner, 900, TorsionFrame);
    torsionNote->setWordWrap(true);

    for (QListWidget *l : {List1, List2, List3, List4, List5, List6})
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QPlainTextEdit *t : {Text3, Text10, Text17}) {
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    for (QGroupBox *f : {LeafFrame, DiscFrame, TorsionFrame})
        f->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    connect(Timer1, &QTimer::timeout, this, [this] { timer1Tick(); });

    connect(quitButton, &QPushButton::clicked, this, [this] { quit(); });
    connect(prn, &QPushButton::clicked, this, [this] { print(); });
    setPrintButton(prn);
    ui::onClick(mm, [this] { setUnits(false); });
    ui::onClick(inch, [this] { setUnits(true); });
    ui::onClick(Option3, [this] { showKind(Kind::Coil); });
    ui::onClick(Option4, [this] { showKind(Kind::Leaf); });
    ui::onClick(Option5, [this] { showKind(Kind::Disc); });
    ui::onClick(Option6, [this] { showKind(Kind::Torsion); });
    const auto recalculateUnlessLoading = [this] {
        if (!SpringsLoading)
            recalculate();
    };
    ui::onClick(List1, [recalculateUnlessLoading](int) { recalculateUnlessLoading(); });
    ui::onClick(List2, [this, recalculateUnlessLoading](int) {
        Text3->clear();
        recalculateUnlessLoading();
    });
    ui::onClick(List4, [recalculateUnlessLoading](int) { recalculateUnlessLoading(); });
    ui::onClick(Option1, recalculateUnlessLoading);
    ui::onClick(Option2, [this] { recalculate(); });
    connect(Text8, &QLineEdit::textEdited, this, [this] { ticksSinceLeavesTyped_ = 0; });
    watchInputs();
}

void Springs::load()
{
    Text10->setPlainText(ui::shownLines(springs::leafNote()));
    showKind(Kind::Coil);

    List1->addItems(springs::coilMaterialRows());
    List2->addItems(springs::wireGaugeRows());
    List3->addItems(springs::leafMaterialRows());
    List4->addItems(springs::discMaterialRows());
    List5->addItems(springs::torsionMaterialRows());
    List6->addItems(springs::wireGaugeRows());

    const struct {
        QLineEdit *box;
        const char *text;
    } defaults[] = {{Text1, "10"},    {Text2, "40"},    {Text4, "8"},     {Text5, "5"},
                    {Text6, "0.3"},   {Text7, "30"},    {Text8, "3"},     {Text9, "10"},
                    {Text11, "4.75"}, {Text12, "2.36"}, {Text13, "0.33"}, {Text14, "0.17"},
                    {Text15, "4"},    {Text16, "30"},   {Text18, "10"},   {Text19, "4.75"},
                    {Text20, "0.05"}};
    for (const auto &d : defaults)
        d.box->setText(QString::fromLatin1(d.text));

    SpringsLoading = true;
    for (QListWidget *l : {List1, List3, List4, List5})
        l->setCurrentRow(0);
    List6->setCurrentRow(5); // 19 SWG
    List2->setCurrentRow(3); // 17 SWG
    Option1->setChecked(true);
    Option3->setChecked(true);
    SpringsLoading = false;
    mm->setChecked(true); // the metric defaults and units, and the coil spring's figures

    Timer1->start();
}

void Springs::quit()
{
    Timer1->stop();
    ui::Hide(this);
    ui::Show(QStringLiteral("StartUp"));
}

void Springs::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!SpringsLoading && List1->count() > 0)
        Timer1->start();
}

void Springs::hideEvent(QHideEvent *event)
{
    // Nothing moves on a form nobody sees.
    Timer1->stop();
    ui::Form::hideEvent(event);
}

void Springs::print()
{
    Timer1->stop();
    ui::printFormOrSay(this);
    if (isVisible())
        Timer1->start();
}

Kind Springs::chosenKind() const
{
    if (Option4->isChecked())
        return Kind::Leaf;
    if (Option5->isChecked())
        return Kind::Disc;
    if (Option6->isChecked())
        return Kind::Torsion;
    return Kind::Coil;
}

void Springs::showKind(Kind kind)
{
    CoilFrame->setVisible(kind == Kind::Coil);
    LeafFrame->setVisible(kind == Kind::Leaf);
    DiscFrame->setVisible(kind == Kind::Disc);
    TorsionFrame->setVisible(kind == Kind::Torsion);
    picture_.clear();
    update(painted_);
    painted_ = QRegion();
    // The figures of the kind come at once; its drawing with the next tick.
    if (!SpringsLoading && List1->count() > 0)
        calculateChosen();
}

void Springs::setUnits(bool inchPound)
{
    if (inchPound) {
        Text1->setText(QStringLiteral("0.4"));
        Text2->setText(QStringLiteral("4.5"));
    } else {
        Text1->setText(QStringLiteral("10"));
        Text2->setText(QStringLiteral("40"));
        Text4->setText(QStringLiteral("8"));
    }
    const QString length = inchPound ? QStringLiteral("inch") : QStringLiteral("mm");
    for (QLabel *l :
         {Label5, Label20, Label22, Label24, Label40, Label41, Label42, Label43, Label56})
        l->setText(length);
    const QString force = inchPound ? QStringLiteral("lb") : QStringLiteral("N");
    for (QLabel *l : {Label6, Label27, Label48})
        l->setText(force);
    Label62->setText(inchPound ? QStringLiteral("lb in") : QStringLiteral("Nm"));
    recalculate();
}

void Springs::watchInputs()
{
    // Anything typed or chosen, by the user or by the form, marks the figures
    // for the next tick; a tick without a change reads none of the boxes.
    const auto changed = [this] { inputsChanged_ = true; };
    for (QRadioButton *o : {Option3, Option4, Option5, Option6, mm, inch, Option1})
        connect(o, &QRadioButton::toggled, this, changed);
    for (QListWidget *l : {List1, List2, List3, List4, List5, List6})
        connect(l, &QListWidget::currentRowChanged, this, changed);
    for (QLineEdit *b : {Text1, Text2, Text4, Text5, Text6, Text7, Text8, Text9, Text11, Text12,
                         Text13, Text14, Text15, Text16, Text18, Text19, Text20})
        connect(b, &QLineEdit::textChanged, this, changed);
}

void Springs::recalculateIfChanged()
{
    if (inputsChanged_)
        calculateChosen();
}

void Springs::recalculate()
{
    calculateChosen();
    redraw();
}

void Springs::calculateChosen()
{
    switch (chosenKind()) {
    case Kind::Coil:
        calculateCoil();
        break;
    case Kind::Leaf:
        calculateLeaf();
        break;
    case Kind::Disc:
        calculateDisc();
        break;
    case Kind::Torsion:
        calculateTorsion();
        break;
    }
    inputsChanged_ = false;
}

void Springs::calculateCoil()
{
    springs::CoilInput in;
    in.materialRow = ui::listText(List1, List1->currentRow());
    in.wireRow = ui::listText(List2, List2->currentRow());
    in.setInside = Option1->isChecked();
    in.setDiameter = value(Text1);
    in.force = value(Text2);
    in.coils = value(Text4);
    in.inch = inch->isChecked();
    const springs::CoilFigures r = springs::calculateCoil(in);
    write(Label9, r.wire);
    write(Label7, r.otherDiameter);
    write(Label10, r.index);
    write(Label3, r.rate);
    write(Label13, r.stress);
    write(Label12, r.deflection);
    write(Label15, r.coilFrequency);
    write(Label16, r.massFrequency);
    write(Text3, r.messages);
    if (r.drawable)
        coil_ = r.shape;
}

void Springs::calculateLeaf()
{
    springs::LeafInput in;
    in.materialRow = ui::listText(List3, List3->currentRow());
    in.leaves = value(Text8);
    in.width = value(Text5);
    in.thickness = value(Text6);
    in.span = value(Text7);
    in.force = value(Text9);
    in.inch = inch->isChecked();
    const springs::LeafFigures r = springs::calculateLeaf(in);
    write(Label34, r.rate);
    write(Label29, r.deflection);
    write(Label30, r.stress);
    write(Label33, r.frequency);
    write(Text10, r.note);
    leavesBelowTwo_ = r.fewerThanTwo;
    if (r.drawable)
        leaf_ = r.shape;
}

void Springs::calculateDisc()
{
    springs::DiscInput in;
    in.materialRow = ui::listText(List4, List4->currentRow());
    in.outside = value(Text11);
    in.inside = value(Text12);
    in.freeHeight = value(Text13);
    in.thickness = value(Text14);
    in.discs = value(Text15);
    in.force = value(Text16);
    in.inch = inch->isChecked();
    const springs::DiscFigures r = springs::calculateDisc(in);
    write(Label49, r.perDisc);
    write(Label50, r.total);
    write(Label52, r.rate);
    write(Label53, r.stress);
    write(Label51, r.frequency);
    write(Text17, r.messages);
    if (r.drawable)
        disc_ = r.shape;
}

void Springs::calculateTorsion()
{
    springs::TorsionInput in;
    in.materialRow = ui::listText(List5, List5->currentRow());
    in.wireRow = ui::listText(List6, List6->currentRow());
    in.inside = value(Text18);
    in.coils = value(Text19);
    in.torque = value(Text20);
    in.inch = inch->isChecked();
    const springs::TorsionFigures r = springs::calculateTorsion(in);
    write(Label58, r.wire);
    write(Label60, r.angle);
    write(Label63, r.stress);
    write(torsionNote, r.note);
    if (r.drawable)
        torsion_ = r.shape;
}

void Springs::timer1Tick()
{
    if (ticking_)
        return;
    ticking_ = true;
    AnimationPhase += kPhaseStep;
    if (AnimationPhase >= 101)
        AnimationPhase = 0;
    if (ticksSinceLeavesTyped_ < kLeavesPauseTicks)
        ++ticksSinceLeavesTyped_;

    recalculateIfChanged();
    // Fewer than two leaves: the figures are for two, and the box is emptied
    // once the user has stopped typing in it or left it.
    if (chosenKind() == Kind::Leaf && leavesBelowTwo_ && !Text8->text().isEmpty() &&
        (!Text8->hasFocus() || ticksSinceLeavesTyped_ >= kLeavesPauseTicks)) {
        Text8->clear();
        calculateChosen();
    }
    redraw();
    ticking_ = false;
}

void Springs::redraw()
{
    picture_.setArea(QSize(kDrawingWidth / 15, height()), devicePixelRatioF());
    const springs::Sheet sheet{double(formWidth()), double(formHeight())};
    drawing::Strokes picture;
    switch (chosenKind()) {
    case Kind::Coil:
        if (coil_)
            picture = springs::coilPicture(*coil_, AnimationPhase, sheet);
        break;
    case Kind::Leaf:
        if (leaf_)
            picture = springs::leafPicture(*leaf_, AnimationPhase, sheet);
        break;
    case Kind::Disc:
        if (disc_)
            picture = springs::discPicture(*disc_, AnimationPhase, sheet);
        break;
    case Kind::Torsion:
        if (torsion_)
            picture = springs::torsionPicture(*torsion_, AnimationPhase, sheet);
        break;
    }
    // Only what the last frame and this one cover is painted on the window.
    const QRegion covered = picture_.setFrame(std::move(picture));
    update(covered + painted_);
    painted_ = covered;
}

void Springs::paintEvent(QPaintEvent *event)
{
    // The picture covers its area: the form's own canvas is painted only
    // around it, so no pixel is painted twice.
    canvas().resize(size());
    const QRect area(QPoint(0, 0), picture_.area());
    QPainter p(this);
    for (const QRect &part : event->region().subtracted(area))
        canvas().paint(p, part);
    picture_.drawOn(p, event->region() & area);
}
