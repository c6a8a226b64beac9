// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four-channel counter: switches on the serial port's status lines are
// read every 10 ms, each off-to-on change is counted, and a strip chart
// shows the lines' states.

#include "core/instruments/counting.h"
#include "platform/serial_status.h"
#include "ui/form.h"

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

class Counter : public ui::Form
{
    Q_OBJECT
  public:
    Counter();
    ~Counter() override;

    void load() override;
    void quit() override;
    void unloading() override;

    void timer1Tick();
    void command1Clicked(int index);

    const instruments::Counts &counts() const { return counter_.counts(); }
    // The strip chart's column for the next reading, in 1/1440 inch.
    int traceX() const { return chart_ ? chart_->x() : 0; }

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    // Opens the port, reads the counts back and starts the timer.
    void startCounting();
    // Stops the timer, closes the port and writes the counts.
    void stopCounting();
    void showCount(int channel);
    void showPortStatus();

    std::unique_ptr<platform::SerialStatus> port_;
    instruments::ChannelCounter counter_;
    std::optional<instruments::StripChart> chart_;
    platform::SerialOpenFailure portFailure_ = platform::SerialOpenFailure::None;
    bool portAnswering_ = true;
    bool counting_ = false;
    bool ticking_ = false;
    // Counts counted at the timer's pace are repainted at the chart's.
    QTimer *countsPace_ = nullptr;

  private:
    // The controls; from outside the form they are found by objectName.
    std::array<QLabel *, instruments::kChannels> Label2;
    std::array<QPushButton *, instruments::kChannels> Command1;

    QPushButton *quitButton;
    QLabel *Label1;
    QLabel *Label7;
    ui::PictureBox *Picture1;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;

    // The port counted on, or why none is (objectName "portStatus").
    QLabel *portStatus;
    QTimer *Timer1;
};
