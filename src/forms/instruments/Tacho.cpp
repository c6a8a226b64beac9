// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/instruments/Tacho.h"
#include "ui/canvas.h"
#include "ui/colours.h"

#include "core/instruments/pulse_scan.h"
#include "core/shell/checked.h"
#include "core/shell/numbers.h"
#include "forms/instruments/sound_capture.h"
#include "platform/services.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

namespace
{

QString settingsPath()
{
    return platform::dataFilePath(QStringLiteral("tacho.dat"));
}

QString joinLines(std::initializer_list<const char *> lines)
{
    QStringList all;
    for (const char *line : lines)
        all << QString::fromLatin1(line);
    return all.join(QLatin1Char('\n'));
}

void paint(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}
} // namespace

Tacho::Tacho()
    : ui::Form(QStringLiteral("Tacho"), 11520, 9120,
               QStringLiteral("RPM Indicator using stereo sound-card input"))
{
    quitButton = addButton(QStringLiteral("quit"), QStringLiteral("&Quit"), 120, 120, 1080, 495);
    connect(quitButton, &QPushButton::clicked, this, [this] { quit(); });

    Label5 = addLabel(QStringLiteral("Label5"), QString(), 1440, 120, 9960, 1200);
    Label5->setWordWrap(true);

    Label3 =
        addLabel(QStringLiteral("Label3"), QStringLiteral("Left Waveform"), 120, 1380, 5520, 255);
    Label4 =
        addLabel(QStringLiteral("Label4"), QStringLiteral("Right Waveform"), 5880, 1380, 5520, 255);
    Picture1 = new ui::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    place(Picture1, 120, 1650, 5520, 1800);
    Picture2 = new ui::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    place(Picture2, 5880, 1650, 5520, 1800);

    // One row of readout and settings for each channel.
    const int rowTop[2] = {3570, 5670};
    for (int i = 0; i < 2; ++i) {
        const int y = rowTop[i];
        QLabel *speed = addLabel(i == 0 ? QStringLiteral("Label1") : QStringLiteral("Label2"),
                                 QStringLiteral("0"), 120, y, 7800, 2040);
        speed->setFont(ui::fontFor(QStringLiteral("Arial"), 86.25));
        speed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        paint(speed, i == 0 ? ui::Blue : ui::Red);
        QLabel *rpm = addLabel(i == 0 ? QStringLiteral("Label7") : QStringLiteral("Label8"),
                               QStringLiteral("RPM"), 8040, y + 1140, 1080, 480);
        rpm->setFont(ui::fontFor(QStringLiteral("Arial"), 18, true));
        paint(rpm, i == 0 ? ui::Blue : ui::Red);
        (i == 0 ? Label1 : Label2) = speed;
        (i == 0 ? Label7 : Label8) = rpm;

        Label9[i] = addLabel(QStringLiteral("Label9(%1)").arg(i),
                             QStringLiteral("Pulses per Revolution"), 9240, y + 120, 2160, 255);
        Label9[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        VScroll1[i] = addScroll(QStringLiteral("VScroll1(%1)").arg(i), Qt::Vertical, 9480, y + 480,
                                255, 1320);
        VScroll1[i]->setRange(0, 120);
        VScroll1[i]->setSingleStep(10);
        VScroll1[i]->setPageStep(10);
        VScroll1[i]->setValue(60);
        VScroll2[i] = addScroll(QStringLiteral("VScroll2(%1)").arg(i), Qt::Vertical, 9840, y + 480,
                                255, 1320);
        VScroll2[i]->setRange(0, 9);
        VScroll2[i]->setSingleStep(1);
        VScroll2[i]->setPageStep(1);
        VScroll2[i]->setValue(5);
        Label6[i] = addLabel(QStringLiteral("Label6(%1)").arg(i), QStringLiteral(" 65"), 10200,
                             y + 840, 1200, 600);
        Label6[i]->setFont(ui::fontFor(QStringLiteral("Arial"), 18, true));
        Label6[i]->setAlignment(Qt::AlignCenter);
        connect(VScroll1[i], &QScrollBar::valueChanged, this, [this, i] { showPulsesPerRev(i); });
        connect(VScroll2[i], &QScrollBar::valueChanged, this, [this, i] { showPulsesPerRev(i); });
    }

    Label10 = addLabel(QStringLiteral("Label10"), QString(), 120, 7800, 11280, 1200);
    Label10->setWordWrap(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(80);
    connect(Timer1, &QTimer::timeout, this, &Tacho::timer1Tick);

    // The input is released however the program ends.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { stopMeasuring(); });
}

Tacho::~Tacho()
{
    stopMeasuring();
}

void Tacho::load()
{
    Label5->setText(joinLines({
        "   The signals from your rotation sensors must be fed into the left and right stereo "
        "line-inputs of the 'sound-card' of your computer.",
        "  Use your desktop's sound settings, or PulseAudio Volume Control (pavucontrol) on its "
        "Input Devices and Recording tabs, to select the input and adjust the volume.",
        "   For correct RPM indication when sensing gear teeth, set the 'Pulses per Revolution' "
        "value to the number of teeth on the gear.",
        "   Similarly for sensing slotted discs, pattern painted discs, toothed belts, "
        "propellers, spoked-wheels etc.",
    }));
    Label10->setText(joinLines({
        "   The waveform display is there to show the quality of your input signals.",
        "   Optical, electromagnetic, or hall-effect sensors can be used.   The only limitations "
        "are those set by your computer's sound input card.  The input voltage should be AC and "
        "not greater than 1V rms.",
        "   Sensors are best powered by your computer to avoid 'hum loops'.  A 5V supply is "
        "available from either a USB port, or a Joystick port.",
    }));
    Label6[0]->setText(QStringLiteral(" 65"));
    Label6[1]->setText(QStringLiteral(" 65"));
    startMeasuring();
}

void Tacho::startMeasuring()
{
    Module2::SoundCaptureState &capture = Module2::soundCapture();
    capture.StopRequested = false;
    // A missing or unreadable file leaves the values the form has.
    if (const auto saved = instruments::readTachoSettings(settingsPath()))
        applySettings(*saved);
    showPulsesPerRev(0);
    showPulsesPerRev(1);
    Timer1->start();
    measuring_ = true;
    // The input is opened once the form is on the screen, so that a message
    // about it stands over the form.
    QTimer::singleShot(0, this, [this] {
        if (measuring_)
            Module2::StartCapture(this);
    });
}

void Tacho::stopMeasuring()
{
    if (!measuring_)
        return;
    measuring_ = false;
    Module2::soundCapture().StopRequested = true;
    Timer1->stop();
    if (Module2::soundCapture().Capturing)
        Module2::StopCapture();
}

void Tacho::quit()
{
    stopMeasuring();
    // A settings file that cannot be written keeps its old content.
    instruments::writeTachoSettings(settingsPath(), currentSettings());
    stoppedByQuit_ = true;
    ui::Form::quit();
}

void Tacho::unloading()
{
    stopMeasuring();
}

void Tacho::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Shown again after its Quit: measuring starts afresh.
    if (stoppedByQuit_) {
        stoppedByQuit_ = false;
        startMeasuring();
    }
}

void Tacho::applySettings(const instruments::TachoSettings &s)
{
    VScroll1[0]->setValue(s.leftTens);
    VScroll1[1]->setValue(s.rightTens);
    VScroll2[0]->setValue(s.leftUnits);
    VScroll2[1]->setValue(s.rightUnits);
}

instruments::TachoSettings Tacho::currentSettings() const
{
    instruments::TachoSettings s;
    s.leftTens = VScroll1[0]->value();
    s.rightTens = VScroll1[1]->value();
    s.leftUnits = VScroll2[0]->value();
    s.rightUnits = VScroll2[1]->value();
    return s;
}

void Tacho::showPulsesPerRev(int channel)
{
    Label6[channel]->setText(Module1::Str(VScroll1[channel]->value() + VScroll2[channel]->value()));
}

void Tacho::timer1Tick()
{
    Module2::SoundCaptureState &capture = Module2::soundCapture();
    // A tick never runs inside another (a message box runs the event loop).
    if (ticking_ || capture.StopRequested || !capture.Capturing)
        return;
    ticking_ = true;
    const QString failure = Module2::captureFailure();
    if (!failure.isEmpty()) {
        Module2::StopCapture();
        ui::msgBox(this, failure);
    } else {
        // A copy: the capture never writes into a block it has handed over.
        const QByteArray block = Module2::captureBuffer();
        measure(block, 0);
        measure(block, 1);
    }
    ticking_ = false;
}

void Tacho::measure(const QByteArray &block, int channel)
{
    ui::PictureBox *picture = channel == 0 ? Picture1 : Picture2;
    QLabel *speed = channel == 0 ? Label1 : Label2;
    const instruments::ChannelScan scan = instruments::scanChannel(
        block, channel == 0 ? instruments::Channel::Left : instruments::Channel::Right);

    ui::Canvas &canvas = picture->canvas();
    canvas.clear();
    if (!scan.trace.isEmpty()) {
        const double w = picture->width() * ui::kTwipsPerPixel;
        const double h = picture->height() * ui::kTwipsPerPixel;
        const QColor colour = channel == 0 ? ui::Blue : ui::Red;
        const QList<QPointF> trace = instruments::thinTrace(scan.trace, picture->width());
        // The trace in one go, its pieces with square ends, which the
        // painter draws as runs of pixels at every scale.
        const auto at = [&](qsizetype k) {
            return QPointF(w * trace[k].x(), h / 2 - trace[k].y() * h / 2);
        };
        drawing::Strokes pieces;
        for (qsizetype k = 1; k < trace.size(); ++k) {
            pieces.push_back(drawing::line(at(k - 1).x(), at(k - 1).y(), at(k).x(), at(k).y(),
                                           ui::toRgb(colour)));
            pieces.back().corners = drawing::Stroke::Corners::Bevelled;
        }
        canvas.draw(pieces);
        canvas.setCurrent(at(trace.size() - 1).x(), at(trace.size() - 1).y());
    }

    // The pulses per revolution as the label shows them.
    const auto n = Module1::toInt32(Module1::Val(Label6[channel]->text()));
    speed->setText(instruments::speedText(scan.period, n.value_or(1)));
}
