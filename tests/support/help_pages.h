#pragma once
// The program's help pages in tests: where a page is, its text, and its
// worked example done on the form as a user would.

#include "support/user.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace testing_support
{

// A help page in the sources (ctest names them), else the copy the build
// puts beside the programs.
inline QString helpPagePath(const QString &page)
{
    const QString source = qEnvironmentVariable("CHIPFORGE_SOURCE_DIR");
    if (!source.isEmpty())
        return QDir(source).filePath(QStringLiteral("data/help/") + page);
    return QCoreApplication::applicationDirPath() + QStringLiteral("/help/") + page;
}

// The page's text, or "" when it cannot be read.
inline QString helpPageHtml(const QString &page)
{
    QFile file(helpPagePath(page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Copies a help page into a program folder's help, where F1 finds it.
inline bool installHelpPage(const QString &programFolder, const QString &page)
{
    return QDir(programFolder).mkpath(QStringLiteral("help")) &&
           QFile::copy(helpPagePath(page),
                       QDir(programFolder).filePath(QStringLiteral("help/") + page));
}

// The text a control shows: a list's rows one a line, a box's or a label's text.
inline QString shownBy(QWidget *w)
{
    QString now;
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        for (int i = 0; i < list->count(); ++i)
            now += list->item(i)->text() + QLatin1Char('\n');
    } else if (auto *area = qobject_cast<QPlainTextEdit *>(w)) {
        now = area->toPlainText();
    } else if (auto *box = qobject_cast<QLineEdit *>(w)) {
        now = box->text();
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        now = label->text();
    }
    return now;
}

// Moves a scroll bar to a value by clicking its arrows, as a user does.
inline void scrollTo(QScrollBar *bar, int target)
{
    QStyle::SubControl arrow = QStyle::SC_ScrollBarSubLine;
    for (int i = 0; i < 400 && bar->value() != target; ++i) {
        const int before = bar->value();
        clickScroll(bar, arrow);
        if (std::abs(bar->value() - target) >= std::abs(before - target))
            arrow = arrow == QStyle::SC_ScrollBarSubLine ? QStyle::SC_ScrollBarAddLine
                                                         : QStyle::SC_ScrollBarSubLine;
    }
    EXPECT_EQ(bar->value(), target) << bar->objectName().toStdString();
}

// What feeds an instrument while an example runs: the name and text of a
// data-input="name">text< step.
using ExampleInput = std::function<void(const QString &name, const QString &text)>;

// The worked example of a help page, done on its form as the page tells it:
// data-box="Name">text< is typed into that box, data-click="Name"> clicks a
// button or option, data-row="Name" (with data-index="n" or the row's text)
// picks a list row, data-scroll="Name">v< moves a scroll bar to v with its
// arrows, data-input="name">text< feeds an instrument through `input`, and
// data-shows="Name">text< must stand in that box, list or label (within 3 s,
// for the instruments' timers). Names may be elements of control arrays
// ("Text1(0)"). The page must hold at least one data-shows.
inline void followWorkedExample(QWidget *form, const QString &page, const ExampleInput &input = {})
{
    const QString html = helpPageHtml(page);
    ASSERT_FALSE(html.isEmpty()) << page.toStdString() << " cannot be read";
    static const QRegularExpression step(
        QStringLiteral("data-(box|click|row|shows|scroll|input)=\"([\\w()]+)\""
                       "(?: data-index=\"(\\d+)\")?>([^<]*)<"));
    int shows = 0;
    for (auto it = step.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QString kind = m.captured(1), name = m.captured(2);
        const QString text = m.captured(4).replace(QLatin1String("&amp;"), QLatin1String("&"));
        if (kind == QLatin1String("input")) {
            ASSERT_TRUE(input) << page.toStdString() << ": nothing feeds " << name.toStdString();
            input(name, text);
            continue;
        }
        QWidget *w = form->findChild<QWidget *>(name);
        ASSERT_NE(w, nullptr) << page.toStdString() << ": " << name.toStdString();
        if (kind == QLatin1String("box")) {
            type(qobject_cast<QLineEdit *>(w), text);
        } else if (kind == QLatin1String("click")) {
            if (auto *o = qobject_cast<QRadioButton *>(w))
                clickOption(o);
            else
                click(qobject_cast<QAbstractButton *>(w));
        } else if (kind == QLatin1String("row")) {
            auto *list = qobject_cast<QListWidget *>(w);
            if (m.captured(3).isEmpty())
                clickRow(list, text);
            else
                clickRow(list, m.captured(3).toInt());
        } else if (kind == QLatin1String("scroll")) {
            scrollTo(qobject_cast<QScrollBar *>(w), text.toInt());
        } else {
            const bool shown = shownBy(w).contains(text) ||
                               QTest::qWaitFor([&] { return shownBy(w).contains(text); }, 3000);
            EXPECT_TRUE(shown) << page.toStdString() << ": " << name.toStdString() << " shows \""
                               << shownBy(w).toStdString() << "\", not \"" << text.toStdString()
                               << "\"";
            ++shows;
        }
    }
    EXPECT_GE(shows, 1) << page.toStdString() << " has no worked example";
}

} // namespace testing_support
