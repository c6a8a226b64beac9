// SPDX-License-Identifier: GPL-3.0-or-later
#include "camcounter_doubles.h"
#include "core/instruments/counting.h"
#include "forms/instruments/Counter.h"
#include "media/qt_serial_status.h"
#include "platform/media_module.h"
#include "support/files.h"
#include "support/fit_check.h"
#include "support/print_qstring.h"
#include "support/user.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

using testing_support::control;
using testing_support::controls;
using testing_support::fileBytes;
using testing_support::writeBytes;

using namespace instruments;
using camcounter_testing::InstrumentTest;

namespace
{
constexpr unsigned kPin1 = 0x80, kPin6 = 0x20, kPin8 = 0x10, kPin9 = 0x40;

} // namespace

TEST(ChannelCounting, CountsEachRiseOnceAndOnlyOnItsOwnLine)
{
    const std::optional<unsigned> off = 0u, failed = std::nullopt;
    const struct {
        const char *what;
        std::vector<std::optional<unsigned>> readings;
        Counts expected;
    } cases[] = {
        {"held on for three readings", {kPin1, kPin1, kPin1}, {1, 0, 0, 0}},
        {"on, off, on", {kPin6, off, kPin6}, {0, 2, 0, 0}},
        {"a failed read is all off", {kPin8, failed, kPin8}, {0, 0, 2, 0}},
        {"each line to its channel",
         {kPin1, off, kPin6, off, kPin8, off, kPin9, off},
         {1, 1, 1, 1}},
        {"all four at once",
         {kPin1 | kPin6 | kPin8 | kPin9, off, kPin1 | kPin6 | kPin8 | kPin9},
         {2, 2, 2, 2}},
        {"other status bits count nothing", {0x01u, off, 0x0Fu}, {0, 0, 0, 0}},
        {"never seen on", {off, failed, off}, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        ChannelCounter counter;
        for (const auto &r : c.readings)
            counter.take(r);
        EXPECT_EQ(counter.counts(), c.expected) << c.what;
    }
}

TEST(ChannelCounting, CountingStartsFromTheLinesAsTheyStandAtOpening)
{
    const std::optional<unsigned> off = 0u, failed = std::nullopt;
    const struct {
        const char *what;
        std::optional<unsigned> baseline;
        std::vector<std::optional<unsigned>> readings;
        Counts expected;
    } cases[] = {
        {"on at opening and held on", kPin1, {kPin1, kPin1}, {0, 0, 0, 0}},
        {"on at opening, then off and on", kPin1, {kPin1, off, kPin1}, {1, 0, 0, 0}},
        {"on, off, on, off, on after opening", kPin6, {off, kPin6, off, kPin6}, {0, 2, 0, 0}},
        {"off at opening", off, {kPin8}, {0, 0, 1, 0}},
        {"the opening read failed", failed, {kPin9}, {0, 0, 0, 1}},
        {"only the lines on at opening are passed over",
         kPin1 | kPin9,
         {kPin1 | kPin6 | kPin8 | kPin9},
         {0, 1, 1, 0}},
    };
    for (const auto &c : cases) {
        ChannelCounter counter;
        counter.setBaseline(c.baseline);
        for (const auto &r : c.readings)
            counter.take(r);
        EXPECT_EQ(counter.counts(), c.expected) << c.what;
    }
}

TEST(ChannelCounting, ReportsWhichChannelsCountedAndStopsAtTheLargestCount)
{
    ChannelCounter counter;
    EXPECT_EQ(counter.take(kPin6 | kPin9), 0b1010u);
    EXPECT_EQ(counter.take(kPin6 | kPin9), 0u);
    counter.setCounts({kMostCount, 5, 0, 0});
    counter.take(0u);
    counter.take(kPin1 | kPin6);
    EXPECT_EQ(counter.counts(), (Counts{2147483647, 6, 0, 0}));
    counter.zero(1);
    counter.zero(7); // no such channel: nothing happens
    EXPECT_EQ(counter.counts(), (Counts{2147483647, 0, 0, 0}));
}

TEST(ChannelCounting, CountTextIsGroupedInThousands)
{
    EXPECT_EQ(countText(0), QStringLiteral("0"));
    EXPECT_EQ(countText(999), QStringLiteral("999"));
    EXPECT_EQ(countText(1234), QStringLiteral("1,234"));
    EXPECT_EQ(countText(2147483647), QStringLiteral("2,147,483,647"));
}

TEST(ChannelCounting, StripChartMovesAndComesBackToTheLeft)
{
    StripChart chart(11040, 3000);
    EXPECT_EQ(chart.step(), 11);
    EXPECT_EQ(chart.rowHeight(), 600);
    EXPECT_EQ(chart.base(0), 600);
    EXPECT_EQ(chart.base(3), 2400);
    EXPECT_EQ(chart.level(true), 600);
    EXPECT_EQ(chart.level(false), 15);
    // Columns 0, 11, ..., 11033: 1004 of them, then back to 0.
    int columns = 0;
    EXPECT_TRUE(chart.begin());
    do {
        ++columns;
        chart.advance();
    } while (!chart.begin());
    EXPECT_EQ(columns, 1004);
    EXPECT_EQ(chart.x(), 0);
    // A picture narrower than 1000 units still moves.
    StripChart narrow(600, 100);
    narrow.begin();
    narrow.advance();
    EXPECT_EQ(narrow.x(), 1);
}

TEST(CounterFile, OnlyFourCountsInRangeAreAccepted)
{
    const struct {
        QByteArray line;
        std::optional<Counts> expected;
    } cases[] = {
        {"12,0,3,0", Counts{12, 0, 3, 0}},
        {" 12 , 0 ,3,\t0 ", Counts{12, 0, 3, 0}},
        {"\xEF\xBB\xBF"
         "1,2,3,4",
         Counts{1, 2, 3, 4}},
        {"2147483647,0,0,0", Counts{2147483647, 0, 0, 0}},
        {"2147483648,0,0,0", std::nullopt},
        {"99999999999,0,0,0", std::nullopt},
        {"99999999999999999999999999,0,0,0", std::nullopt},
        {"-5,0,0,0", std::nullopt},
        {"1.5,2,3,4", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1,2,3,4,5", std::nullopt},
        {"1,,3,4", std::nullopt},
        {"a,b,c,d", std::nullopt},
        {"1;2;3;4", std::nullopt},
        {"1,2,3,4x", std::nullopt},
        {"", std::nullopt},
        {QByteArray("1,2\0,3,4", 8), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseCounterLine(c.line), c.expected) << c.line.toStdString();
}

TEST(CounterFile, WritesOneLineWithCrLfAndReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("counter.dat"));
    ASSERT_TRUE(writeCounts(path, {12, 0, 3, 2147483647}));
    EXPECT_EQ(fileBytes(path), QByteArray("12,0,3,2147483647\r\n"));
    EXPECT_EQ(readCounts(path), (Counts{12, 0, 3, 2147483647}));

    writeBytes(path, "7,8,9,10\n\nsomething else\n");
    EXPECT_EQ(readCounts(path), (Counts{7, 8, 9, 10}));

    // Anything that is not a small plain file gives zeros, and never hangs.
    EXPECT_EQ(readCounts(dir.filePath(QStringLiteral("missing.dat"))), Counts{});
    writeBytes(path, QByteArray("1,2,3,4") + QByteArray(70 * 1024, ' '));
    EXPECT_EQ(readCounts(path), Counts{});
    const QString folder = dir.filePath(QStringLiteral("folder.dat"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(readCounts(folder), Counts{});
    const QString fifo = dir.filePath(QStringLiteral("fifo.dat"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(readCounts(fifo), Counts{});
}

TEST(SerialPortChoice, PrefersAnAdapterThenTheFirstBuiltInPort)
{
    const struct {
        QStringList present;
        QString expected;
    } cases[] = {
        {{}, QString()},
        {{"ttyS1", "ttyS0"}, "ttyS0"},
        {{"ttyS10", "ttyS2"}, "ttyS2"},
        {{"ttyS0", "ttyS1", "ttyUSB0"}, "ttyUSB0"},
        {{"ttyS0", "ttyACM1", "ttyACM0"}, "ttyACM0"},
        {{"ttyUSB10", "ttyUSB9"}, "ttyUSB9"},
        {{"ttyAMA0", "ttyS3"}, "ttyS3"},
        {{"ttyAMA0"}, "ttyAMA0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::preferredSerialPort(c.present), c.expected)
            << c.present.join(' ').toStdString();
}

TEST(PortStatus, SaysWhichPortCountsOrWhyNoneDoes)
{
    using platform::SerialOpenFailure;
    const struct {
        QString name;
        SerialOpenFailure failure;
        bool answering;
        QString expected;
    } cases[] = {
        {"ttyUSB0", SerialOpenFailure::None, true, "Counting on serial port /dev/ttyUSB0."},
        {"/dev/serial/by-id/usb-FTDI", SerialOpenFailure::None, true,
         "Counting on serial port /dev/serial/by-id/usb-FTDI."},
        {"ttyUSB0", SerialOpenFailure::None, false,
         "Serial port /dev/ttyUSB0 does not answer: every line reads as off."},
        {"", SerialOpenFailure::NoPort, true,
         "No serial port found on this computer: nothing is counted."},
        {"ttyUSB1", SerialOpenFailure::Missing, true,
         "Serial port /dev/ttyUSB1 is missing: nothing is counted."},
        {"ttyS0", SerialOpenFailure::NoPermission, true,
         "Serial port /dev/ttyS0 may not be opened: you are not in the dialout group (add "
         "yourself to it, then log in again)."},
        {"ttyS0", SerialOpenFailure::InUse, true,
         "Serial port /dev/ttyS0 is in use by another program: nothing is counted."},
        {"ttyS0", SerialOpenFailure::Other, true,
         "Serial port /dev/ttyS0 could not be opened: nothing is counted."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(portStatusText(c.name, c.failure, c.answering), c.expected)
            << c.expected.toStdString();
}

TEST(RealSerialPort, TellsAPortThatIsNotThereFromOneInUseOrForbidden)
{
    using platform::SerialOpenFailure;
    const struct {
        QSerialPort::SerialPortError error;
        int accessErrno;
        SerialOpenFailure expected;
    } cases[] = {
        {QSerialPort::DeviceNotFoundError, ENOENT, SerialOpenFailure::Missing},
        {QSerialPort::PermissionError, EACCES, SerialOpenFailure::NoPermission},
        {QSerialPort::PermissionError, EPERM, SerialOpenFailure::NoPermission},
        {QSerialPort::PermissionError, 0, SerialOpenFailure::InUse},
        {QSerialPort::PermissionError, ENOENT, SerialOpenFailure::Missing},
        {QSerialPort::OpenError, 0, SerialOpenFailure::InUse},
        {QSerialPort::ResourceError, 0, SerialOpenFailure::Other},
        {QSerialPort::UnsupportedOperationError, 0, SerialOpenFailure::Other},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::openFailureFor(c.error, c.accessErrno), c.expected)
            << int(c.error) << " " << c.accessErrno;

    platform::QtSerialStatus missing(QStringLiteral("ttyChipforgeNoSuchPort"));
    EXPECT_FALSE(missing.open());
    EXPECT_EQ(missing.openFailure(), SerialOpenFailure::Missing);

    // A terminal that one port object holds is in use for a second one.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const QString slave = QString::fromLocal8Bit(::ptsname(master));
    platform::QtSerialStatus first(slave), second(slave);
    if (!first.open()) {
        ::close(master);
        GTEST_SKIP() << "a pseudo-terminal cannot be opened as a port here";
    }
    EXPECT_EQ(first.openFailure(), SerialOpenFailure::None);
    EXPECT_FALSE(second.open());
    EXPECT_EQ(second.openFailure(), SerialOpenFailure::InUse);
    // The program's own ports come from the media module, and behave alike.
    QString why;
    const std::unique_ptr<platform::SerialStatus> loaded(platform::loadedSerialStatus(slave, &why));
    ASSERT_TRUE(loaded) << why.toStdString();
    EXPECT_EQ(loaded->portName(), slave);
    EXPECT_FALSE(loaded->open());
    EXPECT_EQ(loaded->openFailure(), SerialOpenFailure::InUse);
    first.close();
    EXPECT_TRUE(loaded->open());
    ::close(master);
}

TEST(RealSerialPort, AMissingPortReadsNothingAndTheFirstPortOpensOrFailsQuietly)
{
    platform::QtSerialStatus missing(QStringLiteral("ttyChipforgeNoSuchPort"));
    EXPECT_FALSE(missing.open());
    EXPECT_EQ(missing.modemStatus(), std::nullopt);
    missing.close();

    platform::QtSerialStatus first;
    if (first.portName().isEmpty())
        GTEST_SKIP() << "this machine has no serial port";
    if (!first.open())
        GTEST_SKIP() << first.portName().toStdString() << " cannot be opened here";
    const auto status = first.modemStatus();
    if (status) {
        EXPECT_EQ(*status & ~0xF0u, 0u);
    }
    first.close();
    EXPECT_EQ(first.modemStatus(), std::nullopt);
}

class CounterForm : public InstrumentTest
{
  protected:
    Counter *open()
    {
        auto *f = static_cast<Counter *>(ui::Show(QStringLiteral("Counter")));
        EXPECT_NE(f, nullptr);
        return f;
    }
    static void ticks(Counter *f, int n)
    {
        for (int i = 0; i < n; ++i)
            f->timer1Tick();
    }
    static QStringList shown(Counter *f)
    {
        QStringList s;
        for (QLabel *l : controls<QLabel>(f, "Label2"))
            s << l->text();
        return s;
    }
};

TEST_F(CounterForm, ControlsCaptionsAndTimer)
{
    Counter *f = open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Counter"));
    EXPECT_EQ(f->findChild<QPushButton *>(QStringLiteral("quit"))->text(), QStringLiteral("&Quit"));
    EXPECT_EQ(
        control<QLabel>(f, "Label1")->text(),
        QStringLiteral(
            "This utility uses the COM1 Serial Port as a 4 channel counter. The 4 channels consist "
            "of 4 external switches connected to pins 1, 6, 8, and 9 of the COM1 Serial Port. The "
            "common terminal of each switch is connected to pin 4 of the COM1 Serial Port. This "
            "arrangement does not need any external power source since pin 4 supplies about 10V.  "
            "A switch must be ON for at least 10ms to be certain of recognition."));
    EXPECT_EQ(
        control<QLabel>(f, "Label7")->text(),
        QStringLiteral("The moving display shows the state of each switch over a period of about "
                       "15 seconds. Accurate counting needs switches that do not bounce. "
                       "Electronic switches can be used. Applications:- Counting turns in coil or "
                       "spring winding, counting cycles on reciprocating devices, etc."));
    const char *pins[] = {"Pin 1", "Pin 6", "Pin 8", "Pin 9"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("Label%1").arg(i + 3))->text(),
                  QLatin1String(pins[i]));
        EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("Label2(%1)").arg(i))->text(),
                  QStringLiteral("0"));
        EXPECT_EQ(f->findChild<QPushButton *>(QStringLiteral("Command1(%1)").arg(i))->text(),
                  QStringLiteral("Zero"));
        // Each Zero button sits beneath its count.
        const QRect count = control<QLabel>(f, "Label2", i)->geometry(),
                    zero = control<QPushButton>(f, "Command1", i)->geometry();
        EXPECT_GT(zero.top(), count.bottom());
        EXPECT_TRUE(count.left() <= zero.left() && zero.right() <= count.right());
    }
    EXPECT_NE(f->findChild<ui::PictureBox *>(QStringLiteral("Picture1")), nullptr);
    auto *timer = f->findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(port.opened, 1);
    EXPECT_TRUE(testing_support::captionsThatDoNotFit(f).isEmpty())
        << testing_support::captionsThatDoNotFit(f).join('\n').toStdString();
}

TEST_F(CounterForm, CountsRisesPerChannelAndZeroStartsAgain)
{
    Counter *f = open();
    port.script = {kPin1 | kPin6, kPin1, kPin1 | kPin6 | kPin8, std::nullopt, kPin1 | kPin8, 0u};
    ticks(f, 6);
    // Pin 1 is on throughout but for the failed read, which reads as off.
    EXPECT_EQ(shown(f), QStringList({"2", "2", "2", "0"}));

    QTest::mouseClick(control<QPushButton>(f, "Command1", 1), Qt::LeftButton);
    EXPECT_EQ(shown(f), QStringList({"2", "0", "2", "0"}));
    port.script = {kPin6 | kPin9};
    ticks(f, 1);
    EXPECT_EQ(shown(f), QStringList({"2", "1", "2", "1"}));
    EXPECT_TRUE(messages.boxes.isEmpty());
}

TEST_F(CounterForm, LargeCountsAreGroupedAndStopAtTheLargest)
{
    writeBytes(dataFile("counter.dat"), "1233,0,0,2147483646\r\n");
    Counter *f = open();
    EXPECT_EQ(shown(f), QStringList({"1,233", "0", "0", "2,147,483,646"}));
    port.script = {kPin1 | kPin9, 0u, kPin9, 0u, kPin9};
    ticks(f, 5);
    EXPECT_EQ(shown(f), QStringList({"1,234", "0", "0", "2,147,483,647"}));
    // The largest count still fits its label.
    EXPECT_LE(QFontMetrics(control<QLabel>(f, "Label2", 3)->font())
                  .horizontalAdvance(control<QLabel>(f, "Label2", 3)->text()),
              control<QLabel>(f, "Label2", 3)->contentsRect().width());
    QTest::mouseClick(control<QPushButton>(f, "quit"), Qt::LeftButton);
    EXPECT_EQ(fileBytes(dataFile("counter.dat")), QByteArray("1234,0,0,2147483647\r\n"));
}

TEST_F(CounterForm, CountsSurviveQuitReopeningAndARestart)
{
    Counter *f = open();
    port.script = {kPin1, 0u, kPin1, kPin8};
    ticks(f, 4);
    QTest::mouseClick(control<QPushButton>(f, "quit"), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(control<QTimer>(f, "Timer1")->isActive());
    EXPECT_EQ(port.closed, 1);
    EXPECT_TRUE(ui::Find(QStringLiteral("StartUp"))->isVisible());
    EXPECT_EQ(fileBytes(dataFile("counter.dat")), QByteArray("2,0,1,0\r\n"));

    // Someone else changes the file while the form is hidden: shown again,
    // the form reads it afresh, opens the port again and counts on.
    writeBytes(dataFile("counter.dat"), "5,0,1,0\r\n");
    ui::Show(QStringLiteral("Counter"));
    EXPECT_EQ(port.opened, 2);
    EXPECT_TRUE(control<QTimer>(f, "Timer1")->isActive());
    EXPECT_EQ(shown(f), QStringList({"5", "0", "1", "0"}));
    port.script = {kPin6};
    ticks(f, 1);
    EXPECT_EQ(shown(f), QStringList({"5", "1", "1", "0"}));

    // The program ends with the form still counting: the counts are kept.
    ui::Unload(f);
    settle();
    EXPECT_EQ(fileBytes(dataFile("counter.dat")), QByteArray("5,1,1,0\r\n"));
    EXPECT_EQ(port.closed, 2);
    f = open();
    EXPECT_EQ(shown(f), QStringList({"5", "1", "1", "0"}));
}

TEST_F(CounterForm, BadCountsFileAndMissingPortAreQuiet)
{
    writeBytes(dataFile("counter.dat"), "5,x,0,0\r\n");
    port.opens = false;
    port.holding = kPin1 | kPin6 | kPin8 | kPin9;
    Counter *f = open();
    EXPECT_EQ(shown(f), QStringList({"0", "0", "0", "0"}));
    ticks(f, 3);
    EXPECT_EQ(shown(f), QStringList({"0", "0", "0", "0"}));
    EXPECT_TRUE(messages.boxes.isEmpty());
}

TEST_F(CounterForm, ALineAlreadyOnAtOpeningIsNotCounted)
{
    writeBytes(dataFile("counter.dat"), "3,0,0,0\r\n");
    port.holding = kPin1; // a switch left on
    Counter *f = open();
    ticks(f, 5);
    EXPECT_EQ(shown(f), QStringList({"3", "0", "0", "0"}));
    // Off and on again after opening counts; each time it comes on again.
    port.script = {0u, kPin1, kPin1, 0u, kPin1};
    ticks(f, 5);
    EXPECT_EQ(shown(f), QStringList({"5", "0", "0", "0"}));

    // Leaving and coming back with the switch still on adds nothing to the file.
    QTest::mouseClick(control<QPushButton>(f, "quit"), Qt::LeftButton);
    ui::Show(QStringLiteral("Counter"));
    ticks(f, 3);
    QTest::mouseClick(control<QPushButton>(f, "quit"), Qt::LeftButton);
    EXPECT_EQ(fileBytes(dataFile("counter.dat")), QByteArray("5,0,0,0\r\n"));
}

TEST_F(CounterForm, StatusLineNamesThePortOrWhyNoneIsUsed)
{
    using platform::SerialOpenFailure;
    port.name = QStringLiteral("ttyUSB0");
    port.holding = 0u;
    Counter *f = open();
    EXPECT_EQ(control<QLabel>(f, "portStatus")->text(),
              QStringLiteral("Counting on serial port /dev/ttyUSB0."));
    // A port that stops answering (an adapter pulled out) is told, and so is its return.
    port.script = {std::nullopt};
    ticks(f, 1);
    EXPECT_EQ(control<QLabel>(f, "portStatus")->text(),
              QStringLiteral("Serial port /dev/ttyUSB0 does not answer: every line reads as off."));
    port.script = {0u};
    ticks(f, 1);
    EXPECT_EQ(control<QLabel>(f, "portStatus")->text(),
              QStringLiteral("Counting on serial port /dev/ttyUSB0."));
    QTest::mouseClick(control<QPushButton>(f, "quit"), Qt::LeftButton);

    // Opened again when the port will not open: the line says why, and
    // nothing else changes (no message box, the caption as it was).
    port.opens = false;
    const struct {
        SerialOpenFailure failure;
        const char *expected;
    } cases[] = {
        {SerialOpenFailure::NoPermission,
         "Serial port /dev/ttyUSB0 may not be opened: you are not in the dialout group (add "
         "yourself to it, then log in again)."},
        {SerialOpenFailure::InUse,
         "Serial port /dev/ttyUSB0 is in use by another program: nothing is counted."},
        {SerialOpenFailure::Missing, "Serial port /dev/ttyUSB0 is missing: nothing is counted."},
    };
    for (const auto &c : cases) {
        port.failure = c.failure;
        ui::Show(QStringLiteral("Counter"));
        ticks(f, 2);
        EXPECT_EQ(control<QLabel>(f, "portStatus")->text(), QLatin1String(c.expected));
        QTest::mouseClick(control<QPushButton>(f, "quit"), Qt::LeftButton);
    }
    EXPECT_TRUE(messages.boxes.isEmpty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Counter"));
    EXPECT_TRUE(testing_support::captionsThatDoNotFit(f).isEmpty())
        << testing_support::captionsThatDoNotFit(f).join('\n').toStdString();
}

class CounterWithoutPort : public testing_support::FormTest
{
};

TEST_F(CounterWithoutPort, StatusLineSaysThereIsNoSerialPort)
{
    auto *f = static_cast<Counter *>(ui::Show(QStringLiteral("Counter")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(control<QLabel>(f, "portStatus")->text(),
              QStringLiteral("No serial port found on this computer: nothing is counted."));
    EXPECT_TRUE(messages.boxes.isEmpty());
}

TEST_F(CounterForm, ChartShowsEachLineInItsRowAndStartsAgainAtTheLeft)
{
    Counter *f = open();
    // The test takes every reading itself: no tick of the timer while the
    // form settles (a slow machine would otherwise move the chart on).
    control<QTimer>(f, "Timer1")->stop();
    settle();
    const int rowPx = 600 / 15;
    auto at = [&](int xPx, int yPx) { // in the chart's own pixels, at any screen scale
        const QImage &image = control<ui::PictureBox>(f, "Picture1")->canvas().image();
        const qreal ratio = image.devicePixelRatio();
        return QColor(image.pixel(int(xPx * ratio), int(yPx * ratio)));
    };
    port.script = {kPin1 | kPin8};
    ticks(f, 1);
    // Row 1 (pin 1, on) is white over its height; row 2 (pin 6, off) has a
    // blue tick only at its base; row 3 (pin 8, on) is red.
    EXPECT_EQ(at(0, rowPx / 2), QColor(Qt::white));
    EXPECT_EQ(at(0, rowPx + rowPx / 2), QColor(224, 224, 224));
    EXPECT_EQ(at(0, 2 * rowPx - 1), QColor(0, 0, 255));
    EXPECT_EQ(at(0, 2 * rowPx + rowPx / 2), QColor(255, 0, 0));
    EXPECT_EQ(at(0, 3 * rowPx + rowPx / 2), QColor(224, 224, 224));
    EXPECT_EQ(f->traceX(), 11);

    // 1004 columns fill the chart; the next reading clears it and starts at the left.
    port.holding = kPin1;
    ticks(f, 1003);
    EXPECT_EQ(f->traceX(), 11044);
    const int lastPx = 11033 / 15;
    EXPECT_EQ(at(lastPx, rowPx / 2), QColor(Qt::white));
    port.holding = 0u;
    ticks(f, 1);
    EXPECT_EQ(f->traceX(), 11);
    EXPECT_EQ(at(lastPx, rowPx / 2), QColor(224, 224, 224));
    EXPECT_EQ(at(0, rowPx / 2), QColor(224, 224, 224));
}
