// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/instruments/Counter.h"
#include "ui/canvas.h"
#include "ui/colours.h"

#include "platform/serial_status.h"
#include "platform/services.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace
{
constexpr int kTickMs = 10;
constexpr int kScreenPaceMs = 40;
constexpr double kCountPoints = 48;
constexpr int kPictureX = 720, kPictureY = 3060, kPictureWidth = 11040, kPictureHeight = 3000;

struct ChannelLook {
    QColor background, text, trace;
};
const std::array<ChannelLook, instruments::kChannels> kLooks{{
    {ui::White, ui::Black, ui::White},
    {ui::Blue, ui::White, ui::Blue},
    {ui::Red, ui::Black, ui::Red},
    {ui::Yellow, ui::Black, ui::Yellow},
}};

QString countsFile()
{
    return platform::dataFilePath(QStringLiteral("counter.dat"));
}

// Shows a count in the 48-point face, smaller only when a large count
// would not fit its label otherwise.
void fitCount(QLabel *label, const QString &text)
{
    QFont font = ui::fontFor(QStringLiteral("MS Sans Serif"), kCountPoints);
    const int room = label->contentsRect().width() - 4;
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 2);
    if (label->font() != font) // most counts keep the size the last one had
        label->setFont(font);
    label->setText(text);
}
} // namespace

Counter::Counter() : ui::Form(QStringLiteral("Counter"), 11880, 7260, QStringLiteral("Counter"))
{
    quitButton = addButton(QStringLiteral("quit"), QStringLiteral("&Quit"), 120, 120, 1095, 435);
    connect(quitButton, &QPushButton::clicked, this, [this] { quit(); });

    Label1 = addLabel(QStringLiteral("Label1"), QString(), 1440, 120, 10320, 1095);
    Label1->setWordWrap(true);

    for (int i = 0; i < instruments::kChannels; ++i) {
        const int left = 120 + i * 2940;
        QLabel *count =
            addLabel(QStringLiteral("Label2(%1)").arg(i), QString(), left, 1380, 2700, 1095);
        count->setAlignment(Qt::AlignCenter);
        count->setFrameShape(QFrame::Box);
        count->setAutoFillBackground(true);
        QPalette pal = count->palette();
        pal.setColor(QPalette::Window, kLooks[i].background);
        pal.setColor(QPalette::WindowText, kLooks[i].text);
        count->setPalette(pal);
        count->setFont(ui::fontFor(QStringLiteral("MS Sans Serif"), kCountPoints));
        Label2[i] = count;
        Command1[i] = addButton(QStringLiteral("Command1(%1)").arg(i), QStringLiteral("Zero"),
                                left + 802, 2565, 1095, 375);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { command1Clicked(i); });
    }

    Picture1 = new ui::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->canvas().setBackground(QColor(224, 224, 224));
    // The chart is drawn on at every 10 ms tick; the screen follows 25 times
    // a second, which the eye cannot tell from 100 and costs a quarter.
    Picture1->canvas().setRepaintPace(kScreenPaceMs);
    place(Picture1, kPictureX, kPictureY, kPictureWidth, kPictureHeight);
    Picture1->canvas().clear();

    const int row = kPictureHeight / 5;
    const QString pins[] = {QStringLiteral("Pin 1"), QStringLiteral("Pin 6"),
                            QStringLiteral("Pin 8"), QStringLiteral("Pin 9")};
    QLabel **rowLabels[] = {&Label3, &Label4, &Label5, &Label6};
    for (int i = 0; i < 4; ++i)
        *rowLabels[i] = addLabel(QStringLiteral("Label%1").arg(i + 3), pins[i], 60,
                                 kPictureY + i * row + (row - 255) / 2, 600, 255);

    portStatus = addLabel(QStringLiteral("portStatus"), QString(), 120, 6120, 11640, 285);
    Label7 = addLabel(QStringLiteral("Label7"), QString(), 120, 6480, 11640, 675);
    Label7->setWordWrap(true);

    // A count's label takes its text at once and is repainted with the
    // chart: a switch counted at every tick repaints it 25 times a second.
    countsPace_ = new QTimer(this);
    countsPace_->setSingleShot(true);
    countsPace_->setInterval(kScreenPaceMs);
    connect(countsPace_, &QTimer::timeout, this, [this] {
        for (QLabel *count : Label2)
            count->setUpdatesEnabled(true); // and repainted
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(kTickMs);
    connect(Timer1, &QTimer::timeout, this, [this] { timer1Tick(); });

    // Leaving the program while counting keeps the counts.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (counting_)
            stopCounting();
    });
}

Counter::~Counter()
{
    Timer1->stop();
    if (port_)
        port_->close();
}

void Counter::load()
{
    Label1->setText(QStringLiteral(
        "This utility uses the COM1 Serial Port as a 4 channel counter. The 4 channels consist of "
        "4 "
        "external switches connected to pins 1, 6, 8, and 9 of the COM1 Serial Port. The common "
        "terminal of each switch is connected to pin 4 of the COM1 Serial Port. This arrangement "
        "does not need any external power source since pin 4 supplies about 10V.  A switch must be "
        "ON for at least 10ms to be certain of recognition."));
    Label7->setText(QStringLiteral(
        "The moving display shows the state of each switch over a period of about 15 seconds. "
        "Accurate counting needs switches that do not bounce. Electronic switches can be used. "
        "Applications:- Counting turns in coil or spring winding, counting cycles on reciprocating "
        "devices, etc."));
    startCounting();
}

void Counter::startCounting()
{
    // Measured on the picture as designed, in 1/1440 inch.
    chart_.emplace(kPictureWidth, kPictureHeight);
    // A port that is missing or in use raises no message: every line then
    // reads as off and nothing is counted, and the status line says why.
    port_ = platform::makeSerialStatus();
    const bool opened = port_->open();
    portFailure_ = opened ? platform::SerialOpenFailure::None : port_->openFailure();
    if (!opened && portFailure_ == platform::SerialOpenFailure::None)
        portFailure_ = platform::SerialOpenFailure::Other;
    // The lines as they stand now are where counting starts: a switch that
    // is already on is not a count.
    const std::optional<unsigned> baseline = opened ? port_->modemStatus() : std::nullopt;
    counter_.setBaseline(baseline);
    portAnswering_ = !opened || baseline.has_value();
    showPortStatus();
    counter_.setCounts(instruments::readCounts(countsFile()));
    for (int i = 0; i < instruments::kChannels; ++i)
        showCount(i);
    Timer1->start();
    counting_ = true;
}

void Counter::stopCounting()
{
    Timer1->stop();
    if (port_)
        port_->close();
    port_.reset();
    instruments::writeCounts(countsFile(), counter_.counts());
    counting_ = false;
}

void Counter::showPortStatus()
{
    portStatus->setText(instruments::portStatusText(port_ ? port_->portName() : QString(),
                                                    portFailure_, portAnswering_));
}

void Counter::showCount(int channel)
{
    if (ticking_) {
        Label2[channel]->setUpdatesEnabled(false);
        if (!countsPace_->isActive())
            countsPace_->start();
    }
    fitCount(Label2[channel], instruments::countText(counter_.counts()[channel]));
}

void Counter::timer1Tick()
{
    if (ticking_ || !chart_)
        return;
    ticking_ = true;
    ui::Canvas &canvas = Picture1->canvas();
    if (chart_->begin())
        canvas.clear();
    const std::optional<unsigned> status = port_ ? port_->modemStatus() : std::nullopt;
    const unsigned counted = counter_.take(status);
    if (portFailure_ == platform::SerialOpenFailure::None && status.has_value() != portAnswering_) {
        portAnswering_ = status.has_value();
        showPortStatus();
    }
    // The four lines' column, in one go; square ends, which the painter
    // draws as runs of pixels at every scale where round ones are outlined.
    const int x = chart_->x();
    drawing::Strokes column;
    for (int i = 0; i < instruments::kChannels; ++i) {
        const int base = chart_->base(i);
        column.push_back(drawing::line(x, base, x, base - chart_->level(counter_.lines()[i]),
                                       ui::toRgb(kLooks[i].trace)));
        column.back().corners = drawing::Stroke::Corners::Bevelled;
    }
    canvas.draw(column);
    chart_->advance();
    for (int i = 0; i < instruments::kChannels; ++i)
        if (counted & (1u << i))
            showCount(i);
    ticking_ = false;
}

void Counter::command1Clicked(int index)
{
    if (index < 0 || index >= instruments::kChannels)
        return;
    counter_.zero(index);
    showCount(index);
}

void Counter::quit()
{
    stopCounting();
    ui::Show(QStringLiteral("StartUp"));
    ui::Hide(this);
}

void Counter::unloading()
{
    if (counting_)
        stopCounting();
}

void Counter::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Shown again after its Quit: it starts afresh, as when it was loaded.
    if (!counting_)
        startCounting();
}
