// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls with the behaviour every form relies on, and the click rules:
// selecting an option button or a list row by code runs its click handler,
// and so does the user's click, also on the option or row already selected;
// the handler runs once either way.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <functional>

class QAbstractButton;
class QListWidget;

namespace ui
{

// A command button whose caption wraps onto more lines when it is too long
// for the button, as a desktop button's caption does.
class Button : public QPushButton
{
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent *event) override;
    // Enter or Return on the focused button presses it, as Space does.
    void keyPressEvent(QKeyEvent *event) override;
};

// An option button and a check box that take a click anywhere in their box,
// as desktop ones do: the forms' boxes are laid out wider than their
// captions, and a click beside a short caption still chooses.
class OptionButton : public QRadioButton
{
    Q_OBJECT
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

class CheckBox : public QCheckBox
{
    Q_OBJECT
  public:
    using QCheckBox::QCheckBox;

  protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// A scroll bar. A vertical one whose appearance is inverted (the forms'
// vertical bars: the maximum at the top) has the up arrow and a click above
// the handle raise the value, the Up and Page Up keys and the wheel turned
// away from the user too, so that the handle always moves the way the user
// pointed. Left standing the right way up, it behaves as any scroll bar.
class ScrollBar : public QScrollBar
{
    Q_OBJECT
  public:
    ScrollBar(Qt::Orientation orientation, QWidget *parent);

    // Maximum at the top, and every control raising the value upwards.
    void standUpsideDown();
    // Where the style draws a part (an arrow, a page area, the handle).
    QRect partRect(QStyle::SubControl part) const;

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Up, Down, Page Up, Page Down, Home and End move the handle the way the
    // arrows do: towards the top raises an upside-down bar.
    void keyPressEvent(QKeyEvent *event) override;
    // A bar with the keyboard's focus shows it with a focus frame.
    void paintEvent(QPaintEvent *event) override;

  private:
    bool upsideDown() const;
    bool stepping_ = false;
};

// Runs handler when the option is selected by code or by the user, and when
// the user clicks it while it is already selected.
void onClick(QRadioButton *option, std::function<void()> handler);
// Runs handler(row) when a row is selected by code or by the user, and when
// the user clicks the row already selected. Selection -1 does not run it.
void onClick(QListWidget *list, std::function<void(int)> handler);

// The text of a list row, or "" for a row that does not exist.
QString listText(const QListWidget *list, int row);

// A text whose lines end in CR LF (as the core writes them) as a multi-line
// box shows it: each CR LF one line break. A multi-line box would otherwise
// take the CR and the LF for two.
QString shownLines(QString text);

} // namespace ui
