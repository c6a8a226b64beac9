// SPDX-License-Identifier: GPL-3.0-or-later
// Option buttons and check boxes take a click anywhere in their box: the
// forms lay them out wider than their captions ("Disc" in a box for "Torsion
// Coil"), and a click beside the caption must still choose.
#include "support/doubles.h"
#include "ui/form.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

using testing_support::FormTest;

namespace
{

class BoxesForm : public ui::Form
{
  public:
    BoxesForm() : ui::Form(QStringLiteral("BoxesForm"), 4000, 1500, QStringLiteral("Boxes"))
    {
        first = addOption(QStringLiteral("first"), QStringLiteral("A"), 100, 100, 2500, 240);
        second = addOption(QStringLiteral("second"), QStringLiteral("B"), 100, 400, 2500, 240);
        check = addCheck(QStringLiteral("check"), QStringLiteral("C"), 100, 700, 2500, 240);
        first->setChecked(true);
    }
    QRadioButton *first, *second;
    QCheckBox *check;
};

class OptionBoxes : public FormTest
{
  protected:
    BoxesForm form;
    OptionBoxes()
    {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

TEST_F(OptionBoxes, AClickBesideTheCaptionChooses)
{
    // The middle of the box, and its far end, both well past the caption.
    ASSERT_GT(form.second->width(), 4 * form.second->fontMetrics().horizontalAdvance(u'B') + 40);
    QTest::mouseClick(form.second, Qt::LeftButton);
    EXPECT_TRUE(form.second->isChecked());
    EXPECT_FALSE(form.first->isChecked());
    QTest::mouseClick(form.first, Qt::LeftButton, {},
                      QPoint(form.first->width() - 2, form.first->height() / 2));
    EXPECT_TRUE(form.first->isChecked());

    QTest::mouseClick(form.check, Qt::LeftButton);
    EXPECT_TRUE(form.check->isChecked());
    QTest::mouseClick(form.check, Qt::LeftButton, {},
                      QPoint(form.check->width() - 2, form.check->height() - 2));
    EXPECT_FALSE(form.check->isChecked());
}

} // namespace
