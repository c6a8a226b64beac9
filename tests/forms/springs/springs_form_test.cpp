// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/springs/Springs.h"
#include "support/doubles.h"
#include "support/fit_check.h"
#include "support/help_pages.h"
#include "support/print_qstring.h"
#include "support/user.h"
#include "ui/navigation.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

using testing_support::FormTest;
using namespace testing_support;

namespace
{

const QRegularExpression kRawWords(QStringLiteral("\\b(-?inf|nan)\\b"),
                                   QRegularExpression::CaseInsensitiveOption);

class SpringsForm : public FormTest
{
  protected:
    Springs *open()
    {
        ui::Show(QStringLiteral("StartUp"));
        auto *f = static_cast<Springs *>(ui::Show(QStringLiteral("Springs")));
        EXPECT_NE(f, nullptr);
        control<QTimer>(f, "Timer1")->stop(); // the tests run the ticks themselves
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }
    static void ticks(Springs *f, int n = 1)
    {
        for (int i = 0; i < n; ++i)
            f->timer1Tick();
    }
    // Types into a box one key at a time, a tick after each key, as the
    // timer sees a user typing; every text on the form is checked on the way.
    static void typeSlowly(Springs *f, QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        ticks(f);
        for (const QChar c : text) {
            QTest::keyClicks(box, QString(c));
            ticks(f);
            for (const QLabel *l : f->findChildren<QLabel *>())
                EXPECT_FALSE(kRawWords.match(l->text()).hasMatch()) << l->text().toStdString();
        }
    }
    static QStringList coilResults(Springs *f)
    {
        return {control<QLabel>(f, "Label9")->text(),  control<QLabel>(f, "Label7")->text(),
                control<QLabel>(f, "Label10")->text(), control<QLabel>(f, "Label3")->text(),
                control<QLabel>(f, "Label13")->text(), control<QLabel>(f, "Label12")->text(),
                control<QLabel>(f, "Label15")->text(), control<QLabel>(f, "Label16")->text()};
    }
    // How many pixels of the drawing area are not white.
    static int inked(Springs *f)
    {
        const QImage &img = f->drawing();
        int count = 0;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                count += qRed(row[x]) < 250 || qGreen(row[x]) < 250 || qBlue(row[x]) < 250;
        }
        return count;
    }
};

} // namespace

TEST_F(SpringsForm, ControlsNamesAndCaptions)
{
    Springs *f = open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Spring Calculations"));
    EXPECT_EQ(f->size(), QSize(760, 542));
    const struct {
        const char *name, *text;
    } buttons[] = {{"quit", "&Quit"},
                   {"prn", "&Print "},
                   {"mm", "mm, kg, N"},
                   {"inch", "inch, lb"},
                   {"Option3", "Coil"},
                   {"Option4", "Leaf"},
                   {"Option5", "Disc"},
                   {"Option6", "Torsion Coil"},
                   {"Option1", "Set inside diameter"},
                   {"Option2", "Set outside diameter"}};
    for (const auto &b : buttons) {
        auto *w = f->findChild<QAbstractButton *>(QLatin1String(b.name));
        ASSERT_NE(w, nullptr) << b.name;
        EXPECT_EQ(w->text(), QLatin1String(b.text)) << b.name;
    }
    const struct {
        const char *name, *text;
    } labels[] = {
        {"Label31", "For Torsion Springs, and Single Leaf Leaf-Springs go to the 'Beam, Shaft and "
                    "Disc Analyses' Utility"},
        {"Label17", "The amplitude of the above movement equals the calculated deflection,  but "
                    "the speed is not significant"},
        {"Label1", "Select Material"},
        {"Label2", "Select Wire Diameter"},
        {"Label4", "Axial Force on Spring"},
        {"Label8", "Number of active coils"},
        {"Label11", "Messages"},
        {"Label14", "Calculated Values"},
        {"Label18", "Select Material"},
        {"Label25", "Number of Leaves"},
        {"Label19", "Width of Leaf"},
        {"Label21", "Thickness of Each Leaf"},
        {"Label23", "Distance Between Supports"},
        {"Label26", "Force at Centre"},
        {"Label32", "Messages"},
        {"Label28", "Calculated Values"},
        {"Label44", "Select Material"},
        {"Label35", "Outside Diameter"},
        {"Label36", "Inside Diameter"},
        {"Label37", "Height"},
        {"Label38", "Thickness"},
        {"Label39", "Number of Discs"},
        {"Label47", "Axial Force"},
        {"Label45", "Calculated Values"},
        {"Label46", "Messages"},
        {"Label54", "Select Material"},
        {"Label57", "Select Wire Diameter"},
        {"Label55", "Inside Diameter of Coils"},
        {"Label59", "Number of Coils"},
        {"Label61", "Torque"},
        {"Label64", "Calculated Values"},
    };
    for (const auto &l : labels) {
        auto *w = f->findChild<QLabel *>(QLatin1String(l.name));
        ASSERT_NE(w, nullptr) << l.name;
        EXPECT_EQ(w->text(), QLatin1String(l.text)) << l.name;
    }
    const struct {
        QGroupBox *frame;
        const char *title;
    } frames[] = {{control<QGroupBox>(f, "CoilFrame"), "Coil Springs"},
                  {control<QGroupBox>(f, "LeafFrame"), "Leaf Springs"},
                  {control<QGroupBox>(f, "DiscFrame"), "Disc Spring (Belleville Washer)"},
                  {control<QGroupBox>(f, "TorsionFrame"), "Torsion Coil Spring"},
                  {control<QGroupBox>(f, "Units"), "Units"},
                  {control<QGroupBox>(f, "SpringType"), "Spring Type"}};
    for (const auto &fr : frames) {
        EXPECT_EQ(fr.frame->title(), QLatin1String(fr.title));
        if (fr.frame->title().contains(QLatin1String("Spring")) &&
            fr.frame != control<QGroupBox>(f, "SpringType")) {
            EXPECT_EQ(fr.frame->geometry().topLeft(), QPoint(6720 / 15, 780 / 15));
        }
    }
    EXPECT_NE(f->findChild<QTimer *>(QStringLiteral("Timer1")), nullptr);
    EXPECT_TRUE(control<QPlainTextEdit>(f, "Text3")->isReadOnly());
    EXPECT_TRUE(control<QPlainTextEdit>(f, "Text17")->isReadOnly());
    EXPECT_EQ(control<QListWidget>(f, "List2")->item(3)->text(), QStringLiteral("17 SWG  1.422"));
    EXPECT_TRUE(captionsThatDoNotFit(f).isEmpty())
        << captionsThatDoNotFit(f).join(QLatin1Char('\n')).toStdString();
}

TEST_F(SpringsForm, OpensOnTheDefaultCoilSpring)
{
    Springs *f = open();
    EXPECT_TRUE(control<QRadioButton>(f, "Option3")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(f, "Option1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(f, "mm")->isChecked());
    EXPECT_TRUE(control<QGroupBox>(f, "CoilFrame")->isVisible());
    EXPECT_FALSE(control<QGroupBox>(f, "LeafFrame")->isVisible());
    EXPECT_EQ(control<QListWidget>(f, "List1")->currentRow(), 0);
    EXPECT_EQ(control<QListWidget>(f, "List2")->currentRow(), 3);
    EXPECT_EQ(control<QListWidget>(f, "List6")->currentRow(), 5);
    EXPECT_EQ(coilResults(f),
              QStringList({"Wire Diam.= 1.42 mm", "Outside diameter= 12.8 mm", "D/d= 8",
                           "Spring Rate= 3.73 N/mm", "Stress= 44.4% of Stress Limit",
                           "Deflection= 10.7 mm", "Natural Frequency of Coils= 498.0 Hz",
                           "Natural Frequency of Mass-Spring System if the Axial Force is an "
                           "Attached Mass= 4.81 Hz"}));
    EXPECT_TRUE(control<QPlainTextEdit>(f, "Text3")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Ideal D/d. ")));
    EXPECT_EQ(control<QPlainTextEdit>(f, "Text10")->toPlainText(),
              QStringLiteral("The minimum number of leaves is 2, for Safety, and these are of "
                             "equal length.\nThe leaves are made a parabolic shape, and become "
                             "straight under the design force."));
    EXPECT_EQ(control<QLabel>(f, "Label5")->text(), QStringLiteral("mm"));
    EXPECT_EQ(control<QLabel>(f, "Label62")->text(), QStringLiteral("Nm"));
    // The timer was started with the form, and the spring is drawn.
    ui::Form *again = ui::Show(QStringLiteral("Springs"));
    EXPECT_EQ(again, f);
    ticks(f);
    EXPECT_GT(inked(f), 1000);
}

TEST_F(SpringsForm, EachKindShowsItsFrameAndFigures)
{
    Springs *f = open();
    clickOption(control<QRadioButton>(f, "Option4"));
    EXPECT_TRUE(control<QGroupBox>(f, "LeafFrame")->isVisible());
    EXPECT_FALSE(control<QGroupBox>(f, "CoilFrame")->isVisible());
    EXPECT_EQ(inked(f), 0); // the drawing is cleared, the figures shown at once
    EXPECT_EQ(control<QLabel>(f, "Label29")->text(),
              QStringLiteral("Deflection at Centre= 1.25 mm"));
    ticks(f);
    EXPECT_EQ(control<QLabel>(f, "Label34")->text(), QStringLiteral("Spring Rate= 8 N/mm"));
    EXPECT_EQ(control<QLabel>(f, "Label30")->text(), QStringLiteral("Stress= 26.3% of Limit"));
    EXPECT_TRUE(control<QLabel>(f, "Label33")->text().endsWith(QStringLiteral("= 14.1 Hz")));
    EXPECT_GT(inked(f), 300);

    clickOption(control<QRadioButton>(f, "Option5"));
    EXPECT_TRUE(control<QGroupBox>(f, "DiscFrame")->isVisible());
    ticks(f);
    EXPECT_EQ(control<QLabel>(f, "Label49")->text(),
              QStringLiteral("Deflection per Disc= 0.0869 mm"));
    EXPECT_EQ(control<QLabel>(f, "Label50")->text(), QStringLiteral("Total Deflection= 0.348 mm"));
    EXPECT_EQ(control<QLabel>(f, "Label52")->text(), QStringLiteral("Spring Rate= 86.3 N/mm"));
    EXPECT_EQ(control<QLabel>(f, "Label53")->text(), QStringLiteral("Stress= 34.4% of limit"));
    EXPECT_TRUE(control<QLabel>(f, "Label51")->text().endsWith(QStringLiteral("= 26.7 Hz")));
    EXPECT_EQ(control<QPlainTextEdit>(f, "Text17")->toPlainText(), QString());

    clickOption(control<QRadioButton>(f, "Option6"));
    EXPECT_TRUE(control<QGroupBox>(f, "TorsionFrame")->isVisible());
    ticks(f);
    EXPECT_EQ(control<QLabel>(f, "Label58")->text(), QStringLiteral("Wire Diam.= 1.02 mm"));
    EXPECT_EQ(control<QLabel>(f, "Label60")->text(),
              QStringLiteral("Angular Deflection= 43 degress"));
    EXPECT_EQ(control<QLabel>(f, "Label63")->text(), QStringLiteral("Stress= 53.6% of limit"));
    EXPECT_GT(inked(f), 300);
}

// Only the part of the window the pictures cover is painted again at each
// frame: for every kind, all of the new picture and all of the last one lie
// in what the frame repaints, and little besides.
TEST_F(SpringsForm, EachFrameRepaintsAllOfThePicture)
{
    Springs *f = open();
    if (f->window() != f) // a form larger than its screen, scrolled: its hidden part is not painted
        GTEST_SKIP() << "the form must fit its screen";
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(e)->region();
            return false;
        }
    } painted;
    f->installEventFilter(&painted);
    const auto inkedRegion = [f] {
        const QImage &img = f->drawing();
        const double dpr = img.devicePixelRatio();
        QRegion r;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (qRed(row[x]) < 250 || qGreen(row[x]) < 250 || qBlue(row[x]) < 250)
                    r += QRect(int(x / dpr), int(y / dpr), 1, 1);
        }
        return r;
    };
    for (const char *kind : {"Option3", "Option4", "Option5", "Option6"}) {
        clickOption(control<QRadioButton>(f, kind));
        ticks(f, 30);
        QCoreApplication::processEvents();
        const QRegion before = inkedRegion();
        painted.region = QRegion();
        ticks(f);
        QCoreApplication::processEvents();
        const QRegion after = inkedRegion();
        ASSERT_FALSE(after.isEmpty()) << kind;
        EXPECT_TRUE((after - painted.region).isEmpty()) << kind;
        EXPECT_TRUE((before - painted.region).isEmpty()) << kind;
        // and not the whole form: the controls beside the picture stay as they are
        EXPECT_FALSE(painted.region.contains(control<QGroupBox>(f, "Units")->geometry())) << kind;
        if (QByteArray(kind) == "Option3") {
            // The coil form's two springs stand apart: the white between them is left alone.
            const auto area = [](const QRegion &r) {
                qint64 sum = 0;
                for (const QRect &part : r)
                    sum += qint64(part.width()) * part.height();
                return sum;
            };
            EXPECT_LT(area(painted.region), area(painted.region.boundingRect()) * 3 / 4);
        }
    }
    f->removeEventFilter(&painted);
}

// What reaches the window after frame upon frame of repainting only what
// changed is the frame as drawn: nothing of an earlier frame is left.
TEST_F(SpringsForm, TheWindowShowsTheLastFrameAsDrawn)
{
    Springs *f = open();
    // What a frame's repaint left on the window, pixels apart from the
    // drawing where no control lies over the picture.
    const auto differing = [f] {
        const QImage drawn = f->drawing().convertToFormat(QImage::Format_RGB32);
        const QImage shown = f->screen()
                                 ->grabWindow(f->winId(), 0, 0, drawn.width(), drawn.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        if (shown.size() != drawn.size())
            return -1;
        QRegion open(drawn.rect());
        for (const QWidget *w : f->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                open -= w->geometry();
        int n = 0;
        for (const QRect &r : open)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += shown.pixel(x, y) != drawn.pixel(x, y);
        return n;
    };
    if (f->drawing().devicePixelRatio() != 1.0)
        GTEST_SKIP() << "compares the window's pixels at 100 % only";
    // A whole swing of each: the springs grow and shrink.
    for (const char *kind : {"Option3", "Option4", "Option6"}) {
        clickOption(control<QRadioButton>(f, kind));
        for (int i = 0; i < 100 / Springs::kPhaseStep; i += 5) {
            ticks(f, 5);
            QCoreApplication::processEvents();
            ASSERT_EQ(differing(), 0) << kind << " at phase " << f->animationPhase();
        }
    }
}

TEST_F(SpringsForm, UnitsResetTheirDefaultsAndLabels)
{
    Springs *f = open();
    type(control<QLineEdit>(f, "Text4"), QStringLiteral("12"));
    clickOption(control<QRadioButton>(f, "inch"));
    EXPECT_EQ(control<QLineEdit>(f, "Text1")->text(), QStringLiteral("0.4"));
    EXPECT_EQ(control<QLineEdit>(f, "Text2")->text(), QStringLiteral("4.5"));
    EXPECT_EQ(control<QLineEdit>(f, "Text4")->text(), QStringLiteral("12")); // the coil count stays
    for (QLabel *l : {control<QLabel>(f, "Label5"), control<QLabel>(f, "Label20"),
                      control<QLabel>(f, "Label22"), control<QLabel>(f, "Label24"),
                      control<QLabel>(f, "Label40"), control<QLabel>(f, "Label41"),
                      control<QLabel>(f, "Label42"), control<QLabel>(f, "Label43"),
                      control<QLabel>(f, "Label56")})
        EXPECT_EQ(l->text(), QStringLiteral("inch")) << l->objectName().toStdString();
    for (QLabel *l : {control<QLabel>(f, "Label6"), control<QLabel>(f, "Label27"),
                      control<QLabel>(f, "Label48")})
        EXPECT_EQ(l->text(), QStringLiteral("lb"));
    EXPECT_EQ(control<QLabel>(f, "Label62")->text(), QStringLiteral("lb in"));
    EXPECT_EQ(control<QLabel>(f, "Label9")->text(), QStringLiteral("Wire Diam.= 0.056 in"));
    EXPECT_TRUE(control<QLabel>(f, "Label3")->text().endsWith(QStringLiteral(" lb/in")));
    // Forces are worked as typed: 4.5 lb and 4.6 lb differ, though both are
    // 20 N to the nearest newton.
    const QString inchStress = control<QLabel>(f, "Label13")->text();
    type(control<QLineEdit>(f, "Text2"), QStringLiteral("4.6"));
    ticks(f);
    EXPECT_NE(control<QLabel>(f, "Label13")->text(), inchStress);

    clickOption(control<QRadioButton>(f, "mm"));
    EXPECT_EQ(control<QLineEdit>(f, "Text1")->text(), QStringLiteral("10"));
    EXPECT_EQ(control<QLineEdit>(f, "Text4")->text(), QStringLiteral("8"));
    EXPECT_EQ(control<QLabel>(f, "Label5")->text(), QStringLiteral("mm"));
    EXPECT_EQ(control<QLabel>(f, "Label3")->text(), QStringLiteral("Spring Rate= 3.73 N/mm"));
}

TEST_F(SpringsForm, TypedValuesAreTakenUpOnTheNextTick)
{
    Springs *f = open();
    type(control<QLineEdit>(f, "Text4"), QStringLiteral("16"));
    EXPECT_EQ(control<QLabel>(f, "Label3")->text(),
              QStringLiteral("Spring Rate= 3.73 N/mm")); // not yet
    ticks(f);
    EXPECT_EQ(control<QLabel>(f, "Label3")->text(),
              QStringLiteral("Spring Rate= 1.87 N/mm")); // half the rate
    // Ticks with nothing changed work nothing out again: a label written
    // meanwhile is left as it is.
    control<QLabel>(f, "Label15")->setText(QStringLiteral("kept"));
    ticks(f, 3);
    EXPECT_EQ(control<QLabel>(f, "Label15")->text(), QStringLiteral("kept"));
    // A list click calculates at once.
    clickRow(control<QListWidget>(f, "List1"), 1);
    EXPECT_TRUE(
        control<QLabel>(f, "Label3")->text().startsWith(QStringLiteral("Spring Rate= 2.02")));
    type(control<QLineEdit>(f, "Text4"), QStringLiteral("3")); // three coils are worked as five
    ticks(f);
    const QString three = control<QLabel>(f, "Label3")->text();
    type(control<QLineEdit>(f, "Text4"), QStringLiteral("5"));
    ticks(f);
    EXPECT_EQ(control<QLabel>(f, "Label3")->text(), three);
}

// Typing "20" into the outside diameter passes through "2", which the wire
// cannot be wound to: a note, no figures, and the last good spring moving on.
TEST_F(SpringsForm, ImpossibleValuesOnTheWayKeepTheLastSpringMoving)
{
    Springs *f = open();
    clickOption(control<QRadioButton>(f, "Option2"));
    ticks(f, 3);
    const QStringList good = coilResults(f);
    typeSlowly(f, control<QLineEdit>(f, "Text1"), QStringLiteral("2"));
    EXPECT_EQ(control<QLabel>(f, "Label3")->text(), QStringLiteral("Spring Rate= -"));
    EXPECT_EQ(control<QLabel>(f, "Label16")->text().right(1), QStringLiteral("-"));
    EXPECT_TRUE(control<QPlainTextEdit>(f, "Text3")
                    ->toPlainText()
                    .startsWith(QStringLiteral(
                        "D/d must be in range 3 to 20\nThe outside diameter must be more than "
                        "twice the wire diameter")));
    // The drawing still moves: two ticks apart it differs, and it is not blank.
    const QImage before = f->drawing().copy();
    ticks(f, 10);
    EXPECT_GT(inked(f), 1000);
    EXPECT_NE(f->drawing(), before);
    typeSlowly(f, control<QLineEdit>(f, "Text1"), QStringLiteral("20"));
    EXPECT_EQ(control<QLabel>(f, "Label10")->text(), QStringLiteral("D/d= 13"));
    EXPECT_TRUE(control<QLabel>(f, "Label3")->text().endsWith(QStringLiteral(" N/mm")));
    EXPECT_NE(coilResults(f), good);
    // Exactly twice the wire: the Wahl factor would divide by zero.
    typeSlowly(f, control<QLineEdit>(f, "Text1"), QStringLiteral("2.84"));
    EXPECT_EQ(control<QLabel>(f, "Label3")->text(), QStringLiteral("Spring Rate= -"));
}

// A small force as typed on a fine spring (piano wire, 30 SWG, 3 mm
// inside, 8 coils, 0.4 N: 1.09 mm and 10.2 %, as Shigley's formulas give);
// an empty force box is worked with the default force, and the messages box
// says so; a disc stack pressed past flat, or a height below the thickness,
// is told in its messages box.
TEST_F(SpringsForm, ForcesAsTypedAndWhatTheMessagesSay)
{
    Springs *f = open();
    auto *messages = control<QPlainTextEdit>(f, "Text3");
    clickRow(control<QListWidget>(f, "List2"), 16); // 30 SWG
    type(control<QLineEdit>(f, "Text1"), QStringLiteral("3"));
    type(control<QLineEdit>(f, "Text2"), QStringLiteral("0.4"));
    ticks(f);
    EXPECT_EQ(control<QLabel>(f, "Label12")->text(), QStringLiteral("Deflection= 1.09 mm"));
    EXPECT_EQ(control<QLabel>(f, "Label13")->text(),
              QStringLiteral("Stress= 10.2% of Stress Limit"));
    EXPECT_FALSE(messages->toPlainText().contains(QStringLiteral("No force")));
    typeSlowly(f, control<QLineEdit>(f, "Text2"), QString());
    EXPECT_TRUE(
        messages->toPlainText().startsWith(QStringLiteral("No force given: worked for 20 N.\n")))
        << messages->toPlainText().toStdString();
    EXPECT_TRUE(control<QLabel>(f, "Label12")->text().startsWith(QStringLiteral("Deflection= 5")));
    clickOption(control<QRadioButton>(f, "inch")); // sets 4.5 lb: no note
    EXPECT_FALSE(messages->toPlainText().contains(QStringLiteral("No force")));
    type(control<QLineEdit>(f, "Text2"), QStringLiteral("0"));
    ticks(f);
    EXPECT_TRUE(messages->toPlainText().startsWith(
        QStringLiteral("No force given: worked for 4.5 lb (20 N).\n")));
    clickOption(control<QRadioButton>(f, "mm"));

    clickOption(control<QRadioButton>(f, "Option5"));
    auto *discMessages = control<QPlainTextEdit>(f, "Text17");
    type(control<QLineEdit>(f, "Text16"), QStringLiteral("45"));
    ticks(f);
    EXPECT_EQ(control<QLabel>(f, "Label49")->text(),
              QStringLiteral("Deflection per Disc= 0.176 mm"));
    EXPECT_TRUE(discMessages->toPlainText().startsWith(
        QStringLiteral("Pressed past flat: the force is more than the 42.7 N that holds each "
                       "disc flat (cone height 0.16 mm).")))
        << discMessages->toPlainText().toStdString();
    type(control<QLineEdit>(f, "Text16"), QString());
    ticks(f);
    EXPECT_EQ(discMessages->toPlainText(), QStringLiteral("No force given: worked for 5 N."));
    type(control<QLineEdit>(f, "Text16"), QStringLiteral("30"));
    type(control<QLineEdit>(f, "Text13"), QStringLiteral("0.1"));
    ticks(f);
    EXPECT_TRUE(discMessages->toPlainText().startsWith(
        QStringLiteral("The height must be at least the thickness")));
    EXPECT_EQ(control<QLabel>(f, "Label49")->text(), QStringLiteral("Deflection per Disc= -"));
    EXPECT_GT(inked(f), 300); // the last good stack still drawn
    type(control<QLineEdit>(f, "Text13"), QStringLiteral("0.33"));
    ticks(f);
    EXPECT_EQ(discMessages->toPlainText(), QString());
}

TEST_F(SpringsForm, LeavesBoxIsEmptiedOnlyAfterAPause)
{
    Springs *f = open();
    clickOption(control<QRadioButton>(f, "Option4"));
    ticks(f);
    const QString two = [&] {
        type(control<QLineEdit>(f, "Text8"), QStringLiteral("2"));
        ticks(f);
        return control<QLabel>(f, "Label34")->text();
    }();
    // Typing "12" passes through "1": the box keeps it while the user types.
    typeSlowly(f, control<QLineEdit>(f, "Text8"), QStringLiteral("12"));
    EXPECT_EQ(control<QLineEdit>(f, "Text8")->text(), QStringLiteral("12"));
    ticks(f);
    EXPECT_EQ(control<QLabel>(f, "Label34")->text(),
              QStringLiteral("Spring Rate= 32 N/mm")); // 4 x 3 leaves' 8

    // "1" with a pause: worked as two leaves meanwhile, then emptied.
    typeSlowly(f, control<QLineEdit>(f, "Text8"), QStringLiteral("1"));
    EXPECT_EQ(control<QLineEdit>(f, "Text8")->text(), QStringLiteral("1"));
    EXPECT_EQ(control<QLabel>(f, "Label34")->text(), two);
    ticks(f, Springs::kLeavesPauseTicks);
    EXPECT_EQ(control<QLineEdit>(f, "Text8")->text(), QString());
    EXPECT_EQ(control<QLabel>(f, "Label34")->text(), two);

    // Leaving the box empties it at once.
    typeSlowly(f, control<QLineEdit>(f, "Text8"), QStringLiteral("1"));
    control<QLineEdit>(f, "Text5")->setFocus();
    ticks(f);
    EXPECT_EQ(control<QLineEdit>(f, "Text8")->text(), QString());
}

TEST_F(SpringsForm, HugeCountsAreCappedWithANote)
{
    Springs *f = open();
    clickOption(control<QRadioButton>(f, "Option4"));
    type(control<QLineEdit>(f, "Text8"), QStringLiteral("1e9"));
    ticks(f, 2);
    EXPECT_TRUE(control<QPlainTextEdit>(f, "Text10")
                    ->toPlainText()
                    .endsWith(QStringLiteral("\nThe drawing shows the first 100 leaves.")));
    EXPECT_GT(inked(f), 300);

    clickOption(control<QRadioButton>(f, "Option5"));
    type(control<QLineEdit>(f, "Text15"), QStringLiteral("1e9"));
    ticks(f, 2);
    EXPECT_EQ(control<QPlainTextEdit>(f, "Text17")->toPlainText(),
              QStringLiteral("The drawing shows the first 50 discs."));
    EXPECT_GT(inked(f), 300);
    type(control<QLineEdit>(f, "Text11"), QStringLiteral("2.36"));
    ticks(f);
    EXPECT_TRUE(control<QPlainTextEdit>(f, "Text17")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Error calculating deflection")));
    EXPECT_EQ(control<QLabel>(f, "Label52")->text(), QStringLiteral("Spring Rate= -"));
    EXPECT_GT(inked(f), 300); // the last good stack still drawn
}

TEST_F(SpringsForm, QuitStopsTheTimerAndShowingStartsIt)
{
    Springs *f = open();
    control<QTimer>(f, "Timer1")->start();
    click(control<QPushButton>(f, "quit"));
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(control<QTimer>(f, "Timer1")->isActive());
    ASSERT_NE(ui::Find(QStringLiteral("StartUp")), nullptr);
    EXPECT_TRUE(ui::Find(QStringLiteral("StartUp"))->isVisible());
    ui::Show(QStringLiteral("Springs"));
    EXPECT_TRUE(control<QTimer>(f, "Timer1")->isActive());
    // The real timer moves the animation on.
    const double phase = f->animationPhase();
    QTest::qWait(200);
    EXPECT_NE(f->animationPhase(), phase);
}

TEST_F(SpringsForm, PrintingPausesTheTimerOnly)
{
    Springs *f = open();
    control<QTimer>(f, "Timer1")->start();
    click(control<QPushButton>(f, "prn"));
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_TRUE(control<QTimer>(f, "Timer1")->isActive());
    printer.fail = true;
    click(control<QPushButton>(f, "prn"));
    ASSERT_EQ(messages.boxes.size(), 1);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("The form can't be printed."));
    EXPECT_TRUE(control<QTimer>(f, "Timer1")->isActive());
}

// The worked example of the help page, entered on the form with its timer
// running, as a user has it: every figure the page gives is what the form
// shows, and F1 opens that page.
TEST_F(SpringsForm, HelpPageWorkedExample)
{
    Springs *f = open();
    control<QTimer>(f, "Timer1")->start();
    expectF1Opens(f, QStringLiteral("Springs.html"));
    testing_support::followWorkedExample(f, QStringLiteral("Springs.html"));
}

// Every box of every kind, with numbers that make the drawing huge, tiny or
// empty: the figures never show raw values and the animation carries on.
TEST_F(SpringsForm, HostileNumbersInEveryBoxWhileAnimating)
{
    Springs *f = open();
    const QStringList hostile{"0", "-5", "1e-300", "1e308", "1e400", "abc", "1e9", "0.001"};
    for (QRadioButton *kind :
         {control<QRadioButton>(f, "Option3"), control<QRadioButton>(f, "Option4"),
          control<QRadioButton>(f, "Option5"), control<QRadioButton>(f, "Option6")}) {
        clickOption(kind);
        for (QLineEdit *box : f->findChildren<QLineEdit *>()) {
            if (!box->isVisible())
                continue;
            const QString before = box->text();
            for (const QString &text : hostile) {
                box->setText(text);
                ticks(f, 2);
                for (const QLabel *l : f->findChildren<QLabel *>())
                    ASSERT_FALSE(kRawWords.match(l->text()).hasMatch())
                        << box->objectName().toStdString() << " = " << text.toStdString() << ": "
                        << l->text().toStdString();
            }
            box->setText(before);
            ticks(f);
        }
        EXPECT_GT(inked(f), 100) << kind->objectName().toStdString();
    }
}
