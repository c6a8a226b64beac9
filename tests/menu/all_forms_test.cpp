// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that hold for every form of the program.
#include "platform/services.h"
#include "support/doubles.h"
#include "support/fit_check.h"
#include "support/help_pages.h"
#include "support/print_qstring.h"
#include "ui/form.h"
#include "ui/navigation.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using testing_support::FormTest;

using EveryForm = FormTest;

TEST_F(EveryForm, IsNamedHasNamedControlsAndCaptionsThatFit)
{
    const QStringList names = ui::registeredForms();
    ASSERT_GE(names.size(), 12);
    for (const QString &name : names) {
        ui::Form *form = ui::Load(name);
        ASSERT_NE(form, nullptr) << name.toStdString();
        EXPECT_EQ(form->objectName(), name);
        EXPECT_FALSE(form->windowTitle().isEmpty()) << name.toStdString();
        QSet<QString> seen;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) ||
                                 qobject_cast<QLineEdit *>(w) ||
                                 qobject_cast<QPlainTextEdit *>(w) ||
                                 qobject_cast<QListWidget *>(w) ||
                                 qobject_cast<QAbstractSlider *>(w) || qobject_cast<QGroupBox *>(w);
            // Qt's own parts of a control (a list's scroll bars, a box's buttons) are not controls
            // of the form.
            QWidget *grandparent = w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr;
            const bool part = w->objectName().startsWith(QLatin1String("qt_")) ||
                              (qobject_cast<QAbstractSlider *>(w) &&
                               qobject_cast<QAbstractScrollArea *>(grandparent));
            if (control && !part) {
                EXPECT_FALSE(w->objectName().isEmpty())
                    << name.toStdString() << ": a " << w->metaObject()->className()
                    << " without a name";
                // Controls are found by name, so one name means one control.
                EXPECT_FALSE(seen.contains(w->objectName()))
                    << name.toStdString() << ": two controls named "
                    << w->objectName().toStdString();
                seen.insert(w->objectName());
            }
        }
        const QStringList bad = testing_support::captionsThatDoNotFit(form);
        EXPECT_TRUE(bad.isEmpty())
            << name.toStdString() << ": " << bad.join(QStringLiteral("; ")).toStdString();
        ui::Unload(form);
        settle();
    }
}

TEST_F(EveryForm, AScreenReaderNamesEveryControl)
{
    // Every control a user types into, picks from, sets or presses, and every
    // result box and list, has a name a screen reader speaks: its caption or
    // the label beside it, never nothing (and never its objectName).
    for (const QString &name : ui::registeredForms()) {
        ui::Form *form = ui::Show(name);
        ASSERT_NE(form, nullptr) << name.toStdString();
        for (QWidget *w : form->findChildren<QWidget *>()) {
            const bool input = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                               qobject_cast<QPlainTextEdit *>(w) ||
                               qobject_cast<QListWidget *>(w) || qobject_cast<QAbstractSlider *>(w);
            QWidget *parent = w->parentWidget();
            QWidget *grandparent = parent ? parent->parentWidget() : nullptr;
            const bool part = w->objectName().startsWith(QLatin1String("qt_")) ||
                              (parent && parent->objectName().startsWith(QLatin1String("qt_"))) ||
                              (qobject_cast<QAbstractSlider *>(w) &&
                               qobject_cast<QAbstractScrollArea *>(grandparent));
            if (!input || part || !w->isVisibleTo(form))
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(face, nullptr);
            const QString spoken = face->text(QAccessible::Name).trimmed();
            EXPECT_FALSE(spoken.isEmpty())
                << name.toStdString() << ": " << w->objectName().toStdString()
                << " has no name a screen reader can speak";
            if (!qobject_cast<QAbstractButton *>(w)) { // a button may be named as its caption
                EXPECT_NE(spoken, w->objectName()) << name.toStdString();
            }
        }
        ui::Unload(form);
        settle();
    }
}

TEST_F(EveryForm, EscapeRunsItsQuitButOnTheMenuAndTheCalculator)
{
    // The converter keeps Escape as its "C" key; on the main menu it does
    // nothing (the program ends only by its Quit).
    ui::Show(QStringLiteral("StartUp"));
    for (const QString &name : ui::registeredForms()) {
        SCOPED_TRACE(name.toStdString());
        // A form whose Quit unloads it is gone once the event loop has run.
        QPointer<ui::Form> form = ui::Show(name);
        ASSERT_NE(form, nullptr);
        QTest::keyClick(form, Qt::Key_Escape);
        settle();
        const bool stays = name == QLatin1String("StartUp") || name == QLatin1String("Converter");
        EXPECT_EQ(form && form->isVisible(), stays);
        ui::Form *menu = ui::Find(QStringLiteral("StartUp"));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        if (form && form->isVisible() && name != QLatin1String("StartUp"))
            ui::Hide(form);
    }
    EXPECT_TRUE(messages.boxes.isEmpty());
}

// F1 on every form opens a page that exists, at a place that exists; every
// link of the help leads somewhere; the index leads to every page.
TEST_F(EveryForm, HasAHelpPageAndTheHelpHangsTogether)
{
    const QDir source =
        QFileInfo(testing_support::helpPagePath(QStringLiteral("index.html"))).dir();
    const QStringList pages = source.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
    for (const QString &page : pages)
        ASSERT_TRUE(testing_support::installHelpPage(folder.path(), page)) << page.toStdString();
    const auto html = [&](const QString &page) { return testing_support::helpPageHtml(page); };
    const auto hasPlace = [&](const QString &page, const QString &id) {
        return html(page).contains(QStringLiteral("id=\"%1\"").arg(id)) ||
               html(page).contains(QStringLiteral("name=\"%1\"").arg(id));
    };

    for (const QString &name : ui::registeredForms()) {
        ui::Form *form = ui::Load(name);
        const QString target = form->helpPage();
        const QString page = target.section(QLatin1Char('#'), 0, 0);
        const QString place = target.section(QLatin1Char('#'), 1);
        EXPECT_TRUE(pages.contains(page)) << name.toStdString() << ": " << target.toStdString();
        EXPECT_TRUE(place.isEmpty() || hasPlace(page, place))
            << name.toStdString() << ": " << target.toStdString();
        // Only the main menu and the placeholder live in the index itself.
        if (name != QLatin1String("StartUp") && name != QLatin1String("Vacant")) {
            EXPECT_NE(page, QStringLiteral("index.html")) << name.toStdString();
        }
        ui::Unload(form);
        settle();
    }

    static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    QSet<QString> linkedFromIndex;
    for (const QString &page : pages) {
        for (auto it = link.globalMatch(html(page)); it.hasNext();) {
            const QString href = it.next().captured(1);
            EXPECT_FALSE(href.contains(QLatin1Char(':'))) << page.toStdString() << " links out of "
                                                          << "the help: " << href.toStdString();
            QString file = href.section(QLatin1Char('#'), 0, 0);
            const QString place = href.section(QLatin1Char('#'), 1);
            if (file.isEmpty())
                file = page;
            EXPECT_TRUE(pages.contains(file)) << page.toStdString() << ": " << href.toStdString();
            EXPECT_TRUE(place.isEmpty() || hasPlace(file, place))
                << page.toStdString() << ": " << href.toStdString();
            if (page == QLatin1String("index.html"))
                linkedFromIndex.insert(file);
        }
    }
    for (const QString &page : pages)
        if (page != QLatin1String("index.html")) {
            EXPECT_TRUE(linkedFromIndex.contains(page)) << page.toStdString();
        }
}

// A user clicks a control where it is seen, its middle: no other control
// lies over it there, so the click is the control's.
TEST_F(EveryForm, EveryControlIsItselfAtItsMiddle)
{
    for (const QString &name : ui::registeredForms()) {
        ui::Form *form = ui::Show(name);
        ASSERT_NE(form, nullptr) << name.toStdString();
        settle();
        for (QWidget *w : form->findChildren<QWidget *>()) {
            const bool clickable =
                qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QListWidget *>(w) ||
                qobject_cast<QAbstractSlider *>(w);
            if (!clickable || w->objectName().isEmpty() ||
                w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(form) ||
                !w->isEnabled())
                continue;
            const QPoint middle = w->mapTo(form, w->rect().center());
            const QWidget *at = form->childAt(middle);
            EXPECT_TRUE(at == w || w->isAncestorOf(at))
                << name.toStdString() << ": " << w->objectName().toStdString() << " is under "
                << (at ? at->objectName().toStdString() + " (" + at->metaObject()->className() + ")"
                       : std::string("nothing"));
        }
        ui::Hide(form);
        settle();
    }
}
