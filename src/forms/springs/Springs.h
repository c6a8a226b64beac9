// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spring calculations: coil, leaf, disc and torsion springs, each with its
// material table, and an animated drawing of the chosen spring on the left
// of the form, swinging through its calculated deflection.
//
// The timer runs while the form is shown, at the display's pace. Each tick
// moves the animation on; the figures are worked again only when something
// the user typed or chose has changed. A spring that cannot be calculated
// (a wire too thick for its diameter, numbers out of range) shows a note and
// no figures, and the drawing keeps moving the last spring that could be.

#include "core/springs/springs.h"
#include "forms/springs/spring_drawing.h"
#include "ui/form.h"

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class Springs : public ui::Form
{
    Q_OBJECT
  public:
    Springs();
    void load() override;
    void quit() override;

    // One tick of Timer1: the animation moves on, typed values are taken up.
    void timer1Tick();
    // The drawing area as last painted, in device pixels.
    const QImage &drawing() const { return picture_.image(); }

    // How far the animation has gone: 0 to 100, kPhaseStep a tick.
    double animationPhase() const { return AnimationPhase; }

    // The timer's interval: 30 frames a second, which reads as smooth.
    static constexpr int kTickMs = 33;
    // The animation's step a tick: a swing takes about 1.7 s, as at the
    // 60 frames a second the form once drew (one step a frame).
    static constexpr int kPhaseStep = 2;
    // Ticks without typing after which a leaf count below two is emptied
    // from its box (about a second).
    static constexpr int kLeavesPauseTicks = 1000 / kTickMs;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    // 0 to 100, kPhaseStep a tick.
    double AnimationPhase = 0;
    // True while the form loads: list and diameter-option clicks calculate nothing.
    bool SpringsLoading = false;

    springs::Kind chosenKind() const;
    void showKind(springs::Kind kind);
    void setUnits(bool inchPound);
    // Works out the chosen kind's figures and writes them.
    void calculateChosen();
    // The same, then the drawing at once (a click or a change of units).
    void recalculate();
    // Only when something typed or chosen has changed since the last calculation.
    void recalculateIfChanged();
    // Marks the figures stale whenever an input changes.
    void watchInputs();
    void calculateCoil();
    void calculateLeaf();
    void calculateDisc();
    void calculateTorsion();
    // Paints the chosen kind's last calculable spring at the current phase.
    void redraw();
    void print();

    springs::PictureCanvas picture_;
    QRegion painted_;           // what the drawing covers on the window
    bool inputsChanged_ = true; // an input changed since the figures were last worked out
    std::optional<springs::CoilShape> coil_;
    std::optional<springs::LeafShape> leaf_;
    std::optional<springs::DiscShape> disc_;
    std::optional<springs::TorsionShape> torsion_;
    bool leavesBelowTwo_ = false;
    int ticksSinceLeavesTyped_ = kLeavesPauseTicks;
    bool ticking_ = false;

  private:
    // The controls; from outside the form they are found by objectName.
    QPushButton *quitButton; // "quit"
    QPushButton *prn;
    QLabel *Label31;
    QLabel *Label17;
    QGroupBox *Units;
    QRadioButton *mm;
    QRadioButton *inch;
    QGroupBox *SpringType;
    QRadioButton *Option3; // coil
    QRadioButton *Option4; // leaf
    QRadioButton *Option5; // disc
    QRadioButton *Option6; // torsion
    QTimer *Timer1;

    // Coil springs.
    QGroupBox *CoilFrame;
    QLabel *Label1;
    QListWidget *List1;
    QLabel *Label2;
    QListWidget *List2;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QLineEdit *Text1;
    QLabel *Label5;
    QLabel *Label4;
    QLineEdit *Text2;
    QLabel *Label6;
    QLabel *Label8;
    QLineEdit *Text4;
    QLabel *Label11;
    QPlainTextEdit *Text3;
    QLabel *Label14;
    QLabel *Label9;
    QLabel *Label7;
    QLabel *Label10;
    QLabel *Label3;
    QLabel *Label13;
    QLabel *Label12;
    QLabel *Label15;
    QLabel *Label16;

    // Leaf springs.
    QGroupBox *LeafFrame;
    QLabel *Label18;
    QListWidget *List3;
    QLabel *Label25;
    QLineEdit *Text8;
    QLabel *Label19;
    QLineEdit *Text5;
    QLabel *Label20;
    QLabel *Label21;
    QLineEdit *Text6;
    QLabel *Label22;
    QLabel *Label23;
    QLineEdit *Text7;
    QLabel *Label24;
    QLabel *Label26;
    QLineEdit *Text9;
    QLabel *Label27;
    QLabel *Label32;
    QPlainTextEdit *Text10;
    QLabel *Label28;
    QLabel *Label34;
    QLabel *Label29;
    QLabel *Label30;
    QLabel *Label33;

    // Disc springs.
    QGroupBox *DiscFrame;
    QLabel *Label44;
    QListWidget *List4;
    QLabel *Label35;
    QLineEdit *Text11;
    QLabel *Label40;
    QLabel *Label36;
    QLineEdit *Text12;
    QLabel *Label41;
    QLabel *Label37;
    QLineEdit *Text13;
    QLabel *Label42;
    QLabel *Label38;
    QLineEdit *Text14;
    QLabel *Label43;
    QLabel *Label39;
    QLineEdit *Text15;
    QLabel *Label47;
    QLineEdit *Text16;
    QLabel *Label48;
    QLabel *Label45;
    QLabel *Label49;
    QLabel *Label50;
    QLabel *Label52;
    QLabel *Label53;
    QLabel *Label51;
    QLabel *Label46;
    QPlainTextEdit *Text17;

    // Torsion coil springs.
    QGroupBox *TorsionFrame;
    QLabel *Label54;
    QListWidget *List5;
    QLabel *Label57;
    QListWidget *List6;
    QLabel *Label55;
    QLineEdit *Text18;
    QLabel *Label56;
    QLabel *Label59;
    QLineEdit *Text19;
    QLabel *Label61;
    QLineEdit *Text20;
    QLabel *Label62;
    QLabel *Label64;
    QLabel *Label58;
    QLabel *Label60;
    QLabel *Label63;
    QLabel *torsionNote;
};
