#pragma once
// What the tests of the two lathe forms share: a stand-in search that works
// until it is stopped, and the reading of every lathe-details control.

#include "support/doubles.h"
#include "threads/changewheel_worker.h"
#include "threads/lathe_panel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <thread>

namespace lathe_test
{

// While in place, every search records its query and runs until it is
// stopped, then answers with one train "found so far".
class EndlessSearch
{
  public:
    explicit EndlessSearch(testing_support::FormTest &test) : test_(test)
    {
        test_.useChangewheelSearch(
            [this](const Module1::ChangewheelQuery &q, const std::atomic<bool> &stop) {
                query = q;
                started = true;
                while (!stop)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                Module1::ChangewheelResult r;
                r.Outcome = Module1::ChangewheelOutcome::Stopped;
                r.FourGearTrain = true;
                r.Solutions.push_back({{25, 30, 20, 0, 0, 127}, 6.3146});
                return r;
            });
    }
    ~EndlessSearch() { test_.useChangewheelSearch({}); }
    EndlessSearch(const EndlessSearch &) = delete;
    EndlessSearch &operator=(const EndlessSearch &) = delete;

    std::atomic<bool> started{false};
    Module1::ChangewheelQuery query; // read only once the search has been stopped

  private:
    testing_support::FormTest &test_;
};

// Every lathe-details control as text, to compare two forms or two moments.
inline QStringList DetailsShown(const LatheDetailsPanel &p)
{
    QStringList out;
    for (const QLineEdit *t : p.Text9)
        out << t->text();
    out << p.Text10->text() << (p.Option1->isChecked() ? QStringLiteral("TPI") : QString())
        << (p.Option2->isChecked() ? QStringLiteral("mm") : QString())
        << (p.Check1->isChecked() ? QStringLiteral("fixed") : QStringLiteral("free"))
        << p.Text16->text();
    return out;
}

} // namespace lathe_test
