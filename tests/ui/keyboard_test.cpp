// The keys every form answers as desktop users expect.
#include "support/doubles.h"
#include "support/user.h"
#include "ui/form.h"
#include "ui/navigation.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using testing_support::FormTest;

namespace
{

class KeysForm : public ui::Form
{
  public:
    KeysForm() : ui::Form(QStringLiteral("KeysForm"), 6000, 3000, QStringLiteral("Keys"))
    {
        input = addTextBox(QStringLiteral("input"), QString(), 100, 100, 1500, 300);
        result = addTextBox(QStringLiteral("result"), QStringLiteral("12.7"), 100, 500, 1500, 300);
        result->setReadOnly(true);
        notes =
            addTextArea(QStringLiteral("notes"), QStringLiteral("x"), 100, 900, 1500, 600, true);
        second = addTextBox(QStringLiteral("second"), QString(), 100, 1600, 1500, 300);
        calculate = addButton(QStringLiteral("calculate"), QStringLiteral("&Calculate"), 2000, 100,
                              1500, 400);
        other = addButton(QStringLiteral("other"), QStringLiteral("&Other"), 2000, 600, 1500, 400);
        connect(calculate, &QPushButton::clicked, this, [this] { ++calculated; });
        connect(other, &QPushButton::clicked, this, [this] { ++others; });
    }
    void quit() override { ++quits; }

    QLineEdit *input, *result, *second;
    QPlainTextEdit *notes;
    QPushButton *calculate, *other;
    int calculated = 0, others = 0, quits = 0;
};

class Keyboard : public FormTest
{
  protected:
    KeysForm form;
    Keyboard()
    {
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
};

TEST_F(Keyboard, TabPassesOverResultBoxesBothWays)
{
    form.input->setFocus();
    QTest::keyClick(focus(), Qt::Key_Tab);
    EXPECT_EQ(focus(), form.second) << "the read-only box and area are passed over";
    QTest::keyClick(focus(), Qt::Key_Backtab);
    EXPECT_EQ(focus(), form.input);
    // They still take a click, so their figures can be selected and copied.
    QTest::mouseClick(form.result, Qt::LeftButton);
    EXPECT_EQ(focus(), form.result);
}

TEST_F(Keyboard, EnterInABoxCalculatesOnlyWhereTheFormHasACalculateButton)
{
    form.input->setFocus();
    QTest::keyClick(form.input, Qt::Key_Return);
    EXPECT_EQ(form.calculated, 0) << "no Calculate button set: Enter does nothing";
    form.setCalculateButton(form.calculate);
    QTest::keyClick(form.input, Qt::Key_Return);
    QTest::keyClick(form.input, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.calculated, 2);
    form.result->setFocus();
    QTest::keyClick(form.result, Qt::Key_Return);
    EXPECT_EQ(form.calculated, 2) << "Enter in a result box calculates nothing";
    form.calculate->setEnabled(false);
    form.input->setFocus();
    QTest::keyClick(form.input, Qt::Key_Return);
    EXPECT_EQ(form.calculated, 2) << "a disabled button is not pressed";
    EXPECT_EQ(form.others, 0);
}

// A box given to a calculation of its own presses that one; the other boxes
// press the form's Calculate button, or nothing where it has none.
TEST_F(Keyboard, EnterInABoxOfASecondCalculationPressesItsButton)
{
    form.setCalculateButton(form.other, {form.second});
    form.second->setFocus();
    QTest::keyClick(form.second, Qt::Key_Return);
    form.input->setFocus();
    QTest::keyClick(form.input, Qt::Key_Return);
    EXPECT_EQ(form.others, 1);
    EXPECT_EQ(form.calculated, 0) << "no Calculate button set for the other boxes";

    form.setCalculateButton(form.calculate);
    QTest::keyClick(form.input, Qt::Key_Return);
    form.second->setFocus();
    QTest::keyClick(form.second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.calculated, 1);
    EXPECT_EQ(form.others, 2);
    form.other->setEnabled(false);
    QTest::keyClick(form.second, Qt::Key_Return);
    EXPECT_EQ(form.others, 2) << "a disabled button is not pressed";
    EXPECT_EQ(form.calculated, 1) << "nor the Calculate button in its place";
}

TEST_F(Keyboard, EnterPressesTheFocusedButtonAndEscapeQuits)
{
    form.setCalculateButton(form.calculate);
    form.other->setFocus();
    QTest::keyClick(form.other, Qt::Key_Return);
    QTest::keyClick(form.other, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.others, 2);
    EXPECT_EQ(form.calculated, 0) << "the focused button, not the Calculate button";
    QTest::keyClick(form.other, Qt::Key_Escape);
    form.input->setFocus();
    QTest::keyClick(form.input, Qt::Key_Escape);
    EXPECT_EQ(form.quits, 2);
}

} // namespace

TEST(ProgramFont, MessageBoxesAndTheHelpUseTheFormsFace)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Chipforge"), QStringLiteral("text"));
    EXPECT_EQ(QFontInfo(box.font()).family(), QStringLiteral("Liberation Sans"));
    QTextBrowser help;
    EXPECT_EQ(QFontInfo(help.font()).family(), QStringLiteral("Liberation Sans"));
}
