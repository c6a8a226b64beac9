// SPDX-License-Identifier: GPL-3.0-or-later
#include "camcounter_doubles.h"
#include "core/instruments/graticule.h"
#include "forms/instruments/WebCam.h"
#include "platform/system_clipboard.h"
#include "platform/video_capture.h"
#include "support/files.h"
#include "support/fit_check.h"
#include "support/user.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using testing_support::control;
using testing_support::fileBytes;
using testing_support::writeBytes;

using namespace instruments;
using camcounter_testing::InstrumentTest;

namespace
{
QImage solid(QSize size, QColor colour)
{
    QImage i(size, QImage::Format_RGB32);
    i.fill(colour);
    return i;
}

} // namespace

TEST(GraticuleGeometry, EdgesMiddleAndCircle)
{
    // A picture of 339 by 254 pixels: columns 0..338, rows 0..253.
    const struct {
        GraticuleSettings s;
        int x, y, radius;
    } cases[] = {
        {{-1000, -1000, 100}, 0, 0, 12},     // 126.5 * 0.1 = 12.65, rounded down
        {{1000, 1000, 1000}, 338, 253, 126}, // the last column and row
        {{0, 0, 1000}, 169, 126, 126},       // 126.5 rounds to even
        {{0, 0, 0}, 169, 126, 0},
        {{500, -500, 500}, 254, 63, 63}, // 253.5 -> 254, 63.25 -> 63
    };
    for (const auto &c : cases) {
        const GraticuleShape g = graticuleShape(339, 254, c.s);
        EXPECT_EQ(g.x, c.x) << c.s.crossX;
        EXPECT_EQ(g.y, c.y) << c.s.crossY;
        EXPECT_EQ(g.radius, c.radius) << c.s.circleSize;
    }
    // The largest circle about the middle stays on the picture and reaches
    // both edges, to within the pixel that a picture with no middle row costs.
    for (int height : {254, 255, 256, 257}) {
        const GraticuleShape g = graticuleShape(341, height, {0, 0, 1000});
        EXPECT_GE(g.y - g.radius, 0) << height;
        EXPECT_LE(g.y + g.radius, height - 1) << height;
        EXPECT_LE(g.y - g.radius + (height - 1 - g.y - g.radius), 1) << height;
    }
    // Degenerate pictures do not upset it.
    EXPECT_EQ(graticuleShape(1, 1, {1000, 1000, 1000}).x, 0);
    EXPECT_EQ(graticuleShape(0, 0, {-1000, 1000, 1000}).radius, 0);
}

TEST(GraticuleFile, AllThreeNumbersInRangeOrTheDefaults)
{
    const GraticuleSettings defaults{0, 0, 100};
    const struct {
        QByteArray content;
        GraticuleSettings expected;
    } cases[] = {
        {"0,0,100\r\n", {0, 0, 100}},
        {"-1000,1000,0\r\n", {-1000, 1000, 0}},
        {"250,-300,700\n", {250, -300, 700}},
        {"250,-300,700", {250, -300, 700}},
        {"5000,0,100\r\n", defaults},
        {"10,20,5000\r\n", defaults}, // never half applied
        {"0,0,-1\r\n", defaults},
        {"x\r\n", defaults},
        {"1,2\r\n", defaults},
        {"1,2,3,4\r\n", defaults},
        {"1.5,0,0\r\n", defaults},
        {"", defaults},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graticule.dat"));
    for (const auto &c : cases) {
        writeBytes(path, c.content);
        EXPECT_EQ(readGraticuleSettings(path), c.expected) << c.content.toStdString();
    }
    EXPECT_EQ(readGraticuleSettings(dir.filePath(QStringLiteral("none.dat"))), defaults);
    ASSERT_TRUE(writeGraticuleSettings(path, {-7, 8, 900}));
    EXPECT_EQ(fileBytes(path), QByteArray("-7,8,900\r\n"));
}

TEST(RealCamera, ListsDevicesAndConnectsTheFirstIfThereIsOne)
{
    // The real back-end, from the media module.
    const std::unique_ptr<platform::VideoCapture> made = platform::realVideoCapture();
    platform::VideoCapture &capture = *made;
    EXPECT_FALSE(capture.isConnected());
    EXPECT_TRUE(capture.currentFrame().isNull());
    QWidget area;
    area.resize(341, 256);
    EXPECT_FALSE(capture.connectDevice(-1, &area));
    const auto devices = capture.devices();
    EXPECT_FALSE(capture.connectDevice(int(devices.size()), &area));
    if (devices.isEmpty())
        GTEST_SKIP() << "this machine has no camera";
    if (capture.connectDevice(0, &area)) {
        EXPECT_TRUE(capture.isConnected());
        capture.disconnectDevice();
    }
    EXPECT_FALSE(capture.isConnected());
}

TEST(RealClipboard, KeepsThePictureItIsGiven)
{
    platform::SystemClipboard clip;
    const QImage picture = solid({32, 24}, Qt::green);
    clip.setImage(picture);
    EXPECT_EQ(clip.image().size(), picture.size());
}

class WebCamForm : public InstrumentTest
{
  protected:
    WebCamForm()
    {
        camera.devices = {{QStringLiteral(" Lathe Cam "), QStringLiteral(" /dev/video0 ")},
                          {QStringLiteral("Mill Cam"), QStringLiteral("/dev/video2")}};
    }
    WebCam *open()
    {
        auto *f = static_cast<WebCam *>(ui::Show(QStringLiteral("WebCam")));
        EXPECT_NE(f, nullptr);
        return f;
    }
    // The form with its graticule shown and the camera started on a frame
    // of one colour, one tick taken.
    WebCam *openRunning(QColor colour)
    {
        WebCam *f = open();
        QTest::mouseClick(control<QPushButton>(f, "ShowGrat"), Qt::LeftButton);
        camera.newFrame(solid({640, 480}, colour));
        QTest::mouseClick(control<QPushButton>(f, "cmdStart"), Qt::LeftButton);
        f->timer1Tick();
        return f;
    }
    // The picture's colour at (x, y) in the box's own pixels, at any screen scale.
    static QColor pixel(const StillPicture *p, int x, int y)
    {
        const QImage &image = p->image();
        const qreal ratio = image.devicePixelRatio();
        return QColor(image.pixel(int(x * ratio), int(y * ratio)));
    }
    static QSize sizeOf(const QImage &image) { return image.deviceIndependentSize().toSize(); }
};

TEST_F(WebCamForm, ControlsAndTheirFirstState)
{
    EXPECT_FALSE(camera.alive); // nothing of the camera exists before the form opens
    WebCam *f = open();
    EXPECT_TRUE(camera.alive);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Workshop Camera"));
    const struct {
        const char *name, *text;
    } buttons[] = {{"quit", "&Quit"},
                   {"cmdStart", "Start"},
                   {"cmdStop", "Stop"},
                   {"ShowGrat", "Show Graticule"},
                   {"HideGrat", "Hide Graticule"},
                   {"Option1", "Red"},
                   {"Option2", "White"},
                   {"Option3", "Black"}};
    for (const auto &b : buttons) {
        auto *w = f->findChild<QAbstractButton *>(QLatin1String(b.name));
        ASSERT_NE(w, nullptr) << b.name;
        EXPECT_EQ(w->text(), QLatin1String(b.text)) << b.name;
    }
    EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QStringLiteral("First Select a Camera then click Start"));
    EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
              QStringLiteral("Circle Size"));
    EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("Label3"))->text(),
              QStringLiteral("Note that the still picture is kept in the Clipboard and can be "
                             "imported into 'GIMP 'or other graphics programs with Paste."));
    EXPECT_EQ(f->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(),
              QStringLiteral("Graticule Colour"));
    for (const char *name :
         {"lstDevices", "PicCapture", "Picture1", "HScroll1", "HScroll2", "VScroll1"})
        EXPECT_NE(f->findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
    auto *timer = f->findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 40);
    EXPECT_FALSE(timer->isActive());

    // Graticule hidden, White chosen, Stop hidden, the first device selected.
    EXPECT_FALSE(f->graticuleShown());
    for (QWidget *w : std::initializer_list<QWidget *>{
             control<QPushButton>(f, "HideGrat"), control<StillPicture>(f, "Picture1"),
             control<QGroupBox>(f, "Frame1"), control<QScrollBar>(f, "HScroll1"),
             control<QScrollBar>(f, "HScroll2"), control<QScrollBar>(f, "VScroll1"),
             control<QLabel>(f, "Label2")})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(control<QPushButton>(f, "ShowGrat")->isVisible());
    EXPECT_TRUE(control<QRadioButton>(f, "Option2")->isChecked());
    EXPECT_TRUE(control<QPushButton>(f, "cmdStart")->isVisible());
    EXPECT_TRUE(control<QPushButton>(f, "cmdStop")->isHidden());
    ASSERT_EQ(control<QListWidget>(f, "lstDevices")->count(), 2);
    EXPECT_EQ(control<QListWidget>(f, "lstDevices")->item(0)->text(),
              QStringLiteral("Lathe Cam  /dev/video0"));
    EXPECT_EQ(control<QListWidget>(f, "lstDevices")->item(1)->text(),
              QStringLiteral("Mill Cam  /dev/video2"));
    EXPECT_EQ(control<QListWidget>(f, "lstDevices")->currentRow(), 0);
    EXPECT_EQ(f->graticuleSettings(), (GraticuleSettings{0, 0, 100}));
    EXPECT_EQ(control<QScrollBar>(f, "HScroll1")->minimum(), -1000);
    EXPECT_EQ(control<QScrollBar>(f, "VScroll1")->maximum(), 1000);
    EXPECT_EQ(control<QScrollBar>(f, "HScroll2")->minimum(), 0);
    EXPECT_EQ(control<QScrollBar>(f, "HScroll2")->maximum(), 1000);

    QTest::mouseClick(control<QPushButton>(f, "ShowGrat"), Qt::LeftButton);
    EXPECT_TRUE(testing_support::captionsThatDoNotFit(f).isEmpty())
        << testing_support::captionsThatDoNotFit(f).join('\n').toStdString();
}

TEST_F(WebCamForm, NoDeviceOffersNoStart)
{
    camera.devices.clear();
    WebCam *f = open();
    ASSERT_EQ(control<QListWidget>(f, "lstDevices")->count(), 1);
    EXPECT_EQ(control<QListWidget>(f, "lstDevices")->item(0)->text(),
              QStringLiteral("No Device Available"));
    EXPECT_TRUE(control<QPushButton>(f, "cmdStart")->isHidden());
    EXPECT_TRUE(control<QPushButton>(f, "cmdStop")->isHidden());
    // Even asked by code, Start connects nothing.
    control<QListWidget>(f, "lstDevices")->setCurrentRow(0);
    f->cmdStartClicked();
    EXPECT_EQ(camera.connects, 0);
    EXPECT_TRUE(control<QPushButton>(f, "cmdStop")->isHidden());
}

TEST_F(WebCamForm, StartAndStopOfferTheOtherButton)
{
    WebCam *f = open();
    control<QListWidget>(f, "lstDevices")->setCurrentRow(1);
    QTest::mouseClick(control<QPushButton>(f, "cmdStart"), Qt::LeftButton);
    EXPECT_EQ(camera.connectedIndex, 1);
    EXPECT_EQ(f->cameraIndex(), 1);
    EXPECT_EQ(camera.previewArea, control<StillPicture>(f, "PicCapture"));
    EXPECT_TRUE(control<QPushButton>(f, "cmdStop")->isVisible());
    EXPECT_TRUE(control<QPushButton>(f, "cmdStart")->isHidden());

    QTest::mouseClick(control<QPushButton>(f, "cmdStop"), Qt::LeftButton);
    EXPECT_EQ(camera.connectedIndex, -1);
    EXPECT_EQ(camera.disconnects, 1);
    EXPECT_TRUE(control<QPushButton>(f, "cmdStart")->isVisible());
    EXPECT_TRUE(control<QPushButton>(f, "cmdStop")->isHidden());

    // A device that will not connect leaves Start offered, without a word.
    camera.refused = {0};
    control<QListWidget>(f, "lstDevices")->setCurrentRow(0);
    QTest::mouseClick(control<QPushButton>(f, "cmdStart"), Qt::LeftButton);
    EXPECT_EQ(camera.connectedIndex, -1);
    EXPECT_TRUE(control<QPushButton>(f, "cmdStart")->isVisible());
    EXPECT_TRUE(control<QPushButton>(f, "cmdStop")->isHidden());
    EXPECT_TRUE(messages.boxes.isEmpty());

    // A device that goes away while running is stopped as Stop does.
    camera.refused.clear();
    QTest::mouseClick(control<QPushButton>(f, "cmdStart"), Qt::LeftButton);
    ASSERT_EQ(camera.connectedIndex, 0);
    camera.lost();
    EXPECT_EQ(camera.connectedIndex, -1);
    EXPECT_TRUE(control<QPushButton>(f, "cmdStart")->isVisible());
}

TEST_F(WebCamForm, GraticuleIsDrawnOverTheClipboardPictureWithNoCamera)
{
    clipboard.held = solid({640, 480}, Qt::blue);
    WebCam *f = open();
    QTest::mouseClick(control<QPushButton>(f, "ShowGrat"), Qt::LeftButton);
    EXPECT_TRUE(control<QTimer>(f, "Timer1")->isActive());
    for (QWidget *w : std::initializer_list<QWidget *>{
             control<QPushButton>(f, "HideGrat"), control<StillPicture>(f, "Picture1"),
             control<QGroupBox>(f, "Frame1"), control<QScrollBar>(f, "HScroll1"),
             control<QScrollBar>(f, "HScroll2"), control<QScrollBar>(f, "VScroll1"),
             control<QLabel>(f, "Label2")})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(control<QPushButton>(f, "ShowGrat")->isHidden());

    f->timer1Tick();
    const QSize size = control<StillPicture>(f, "Picture1")->innerSize();
    ASSERT_EQ(sizeOf(control<StillPicture>(f, "Picture1")->image()), size);
    EXPECT_EQ(sizeOf(control<StillPicture>(f, "PicCapture")->image()),
              control<StillPicture>(f, "PicCapture")->innerSize());
    const int w = size.width(), h = size.height();
    const int midX = (w - 1) / 2, midY = (h - 1) / 2;
    // The cross through the middle, in white, over the blue picture; the
    // left picture has no graticule.
    EXPECT_EQ(pixel(control<StillPicture>(f, "Picture1"), 3, midY), QColor(Qt::white));
    EXPECT_EQ(pixel(control<StillPicture>(f, "Picture1"), midX, 3), QColor(Qt::white));
    EXPECT_EQ(pixel(control<StillPicture>(f, "Picture1"), 3, 3), QColor(Qt::blue));
    EXPECT_EQ(pixel(control<StillPicture>(f, "PicCapture"), midX, 3), QColor(Qt::blue));
    // The box on the screen shows what its picture holds, cross and all,
    // for a picture made smaller and for one the box enlarges as it paints.
    const auto showsItsPicture = [f] {
        auto *box = control<StillPicture>(f, "Picture1");
        const QImage shown = box->grab(box->contentsRect()).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  box->image().convertToFormat(QImage::Format_RGB32));
    };
    showsItsPicture();
    QImage small(100, 80, QImage::Format_RGB32);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            small.setPixel(x, y, qRgb(x * 2, y * 3, (x + y) % 2 ? 255 : 0));
    const QImage blue = clipboard.held;
    clipboard.held = small;
    f->timer1Tick();
    ASSERT_EQ(sizeOf(control<StillPicture>(f, "Picture1")->image()), size);
    showsItsPicture();
    clipboard.held = blue;
    f->timer1Tick();
    // The clipboard is only read: no camera, nothing put there.
    EXPECT_EQ(clipboard.sets, 0);

    // Colours: Red, Black.
    control<QRadioButton>(f, "Option1")->setChecked(true);
    f->timer1Tick();
    EXPECT_EQ(pixel(control<StillPicture>(f, "Picture1"), 3, midY), QColor(255, 0, 0));
    control<QRadioButton>(f, "Option3")->setChecked(true);
    f->timer1Tick();
    EXPECT_EQ(pixel(control<StillPicture>(f, "Picture1"), 3, midY), QColor(Qt::black));

    // An empty clipboard gives a plain picture with the graticule on it.
    clipboard.held = QImage();
    f->timer1Tick();
    EXPECT_EQ(pixel(control<StillPicture>(f, "Picture1"), 3, midY), QColor(Qt::black));
    EXPECT_NE(pixel(control<StillPicture>(f, "Picture1"), 3, 3), QColor(Qt::black));

    QTest::mouseClick(control<QPushButton>(f, "HideGrat"), Qt::LeftButton);
    EXPECT_FALSE(control<QTimer>(f, "Timer1")->isActive());
    EXPECT_TRUE(control<StillPicture>(f, "Picture1")->isHidden());
    EXPECT_TRUE(control<QPushButton>(f, "ShowGrat")->isVisible());
}

namespace
{
// Counts the paint events of the widgets it watches.
class Paints : public QObject
{
  public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        count += e->type() == QEvent::Paint;
        return false;
    }
};
} // namespace

TEST_F(WebCamForm, TicksWithNothingNewRepaintNothing)
{
    clipboard.held = solid({640, 480}, Qt::blue);
    WebCam *f = open();
    QTest::mouseClick(control<QPushButton>(f, "ShowGrat"), Qt::LeftButton);
    auto *still = control<StillPicture>(f, "PicCapture");
    auto *graticule = control<StillPicture>(f, "Picture1");
    f->timer1Tick();
    QCoreApplication::processEvents();
    Paints paints;
    still->installEventFilter(&paints);
    graticule->installEventFilter(&paints);
    f->timer1Tick();
    f->timer1Tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);

    // A new picture is shown at the next tick, in both boxes.
    clipboard.held = solid({640, 480}, Qt::green);
    f->timer1Tick();
    QCoreApplication::processEvents();
    EXPECT_GT(paints.count, 0);
    EXPECT_EQ(pixel(still, 3, 3), QColor(Qt::green));
    EXPECT_EQ(pixel(graticule, 3, 3), QColor(Qt::green));
    // So is a cross moved over the same picture.
    const int midY = (graticule->innerSize().height() - 1) / 2;
    ASSERT_EQ(pixel(graticule, 3, midY), QColor(Qt::white));
    control<QScrollBar>(f, "VScroll1")->setValue(control<QScrollBar>(f, "VScroll1")->value() + 200);
    f->timer1Tick();
    EXPECT_EQ(pixel(graticule, 3, midY), QColor(Qt::green));
}

// While a camera runs its live preview lies over the still box: new frames
// repaint only the graticule box, and the still box shows its latest
// picture when the preview goes.
TEST_F(WebCamForm, UnderTheLivePreviewOnlyTheGraticuleBoxIsRepainted)
{
    WebCam *f = openRunning(Qt::green);
    QCoreApplication::processEvents();
    auto *still = control<StillPicture>(f, "PicCapture");
    auto *graticule = control<StillPicture>(f, "Picture1");
    Paints stillPaints, graticulePaints;
    still->installEventFilter(&stillPaints);
    graticule->installEventFilter(&graticulePaints);
    camera.newFrame(solid({640, 480}, Qt::magenta));
    f->timer1Tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(stillPaints.count, 0);
    EXPECT_GT(graticulePaints.count, 0);
    EXPECT_EQ(pixel(still, 3, 3), QColor(Qt::magenta)); // its picture follows all the same

    QTest::mouseClick(control<QPushButton>(f, "cmdStop"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_GT(stillPaints.count, 0);
    EXPECT_EQ(QColor(still->grab().toImage().pixel(still->contentsRect().center())),
              QColor(Qt::magenta));
}

TEST_F(WebCamForm, CrossReachesEveryEdgeAndTheLargestCircleTouchesTopAndBottom)
{
    clipboard.held = solid({320, 240}, Qt::blue);
    WebCam *f = open();
    QTest::mouseClick(control<QPushButton>(f, "ShowGrat"), Qt::LeftButton);
    const QSize size = control<StillPicture>(f, "Picture1")->innerSize();
    const int w = size.width(), h = size.height();
    auto whiteColumn = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (pixel(control<StillPicture>(f, "Picture1"), x, y) != QColor(Qt::white))
                return false;
        return true;
    };
    auto whiteRow = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (pixel(control<StillPicture>(f, "Picture1"), x, y) != QColor(Qt::white))
                return false;
        return true;
    };
    control<QScrollBar>(f, "HScroll2")->setValue(0);
    control<QScrollBar>(f, "HScroll1")->setValue(-1000);
    control<QScrollBar>(f, "VScroll1")->setValue(-1000);
    f->timer1Tick();
    EXPECT_TRUE(whiteColumn(0));
    EXPECT_TRUE(whiteRow(0));
    EXPECT_FALSE(whiteColumn(1));
    control<QScrollBar>(f, "HScroll1")->setValue(1000);
    control<QScrollBar>(f, "VScroll1")->setValue(1000);
    f->timer1Tick();
    EXPECT_TRUE(whiteColumn(w - 1));
    EXPECT_TRUE(whiteRow(h - 1));
    EXPECT_FALSE(whiteColumn(w - 2));

    // Circle 1000 about the middle: in a column a little left of the cross,
    // the circle's top and bottom are at the picture's edges.
    control<QScrollBar>(f, "HScroll1")->setValue(0);
    control<QScrollBar>(f, "VScroll1")->setValue(0);
    control<QScrollBar>(f, "HScroll2")->setValue(1000);
    f->timer1Tick();
    const int x = (w - 1) / 2 - 3;
    int top = -1, bottom = -1;
    for (int y = 0; y < h; ++y)
        if (pixel(control<StillPicture>(f, "Picture1"), x, y) == QColor(Qt::white)) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    EXPECT_LE(top, 1);
    EXPECT_GE(bottom, h - 2);
    // Radius 0: no circle, only the cross.
    control<QScrollBar>(f, "HScroll2")->setValue(0);
    f->timer1Tick();
    EXPECT_EQ(pixel(control<StillPicture>(f, "Picture1"), x, 2), QColor(Qt::blue));
}

TEST_F(WebCamForm, CameraFramesFeedBothPicturesAndTheClipboardAtAModestRate)
{
    WebCam *f = openRunning(Qt::green);
    EXPECT_EQ(pixel(control<StillPicture>(f, "PicCapture"), 3, 3), QColor(Qt::green));
    EXPECT_EQ(pixel(control<StillPicture>(f, "Picture1"), 3, 3), QColor(Qt::green));
    EXPECT_EQ(clipboard.sets, 1);
    EXPECT_EQ(QColor(clipboard.held.pixel(0, 0)), QColor(Qt::green));
    EXPECT_EQ(clipboard.held.size(), QSize(640, 480)); // the frame itself, without the graticule

    // A new frame shows at once, but the clipboard is not rewritten every tick.
    camera.newFrame(solid({640, 480}, Qt::magenta));
    f->timer1Tick();
    EXPECT_EQ(pixel(control<StillPicture>(f, "Picture1"), 3, 3), QColor(Qt::magenta));
    EXPECT_EQ(clipboard.sets, 1);
    // Stop leaves the latest frame in the clipboard.
    QTest::mouseClick(control<QPushButton>(f, "cmdStop"), Qt::LeftButton);
    EXPECT_EQ(clipboard.sets, 2);
    EXPECT_EQ(QColor(clipboard.held.pixel(0, 0)), QColor(Qt::magenta));
    // So does hiding the graticule while a camera runs.
    QTest::mouseClick(control<QPushButton>(f, "cmdStart"), Qt::LeftButton);
    camera.newFrame(solid({640, 480}, Qt::cyan));
    QTest::mouseClick(control<QPushButton>(f, "HideGrat"), Qt::LeftButton);
    EXPECT_EQ(QColor(clipboard.held.pixel(0, 0)), QColor(Qt::cyan));
    // Stopped, the form draws over whatever the clipboard holds.
    QTest::mouseClick(control<QPushButton>(f, "cmdStop"), Qt::LeftButton);
    clipboard.held = solid({64, 48}, Qt::yellow);
    QTest::mouseClick(control<QPushButton>(f, "ShowGrat"), Qt::LeftButton);
    f->timer1Tick();
    EXPECT_EQ(pixel(control<StillPicture>(f, "Picture1"), 3, 3), QColor(Qt::yellow));
}

TEST_F(WebCamForm, QuitSavesTheGraticuleAndLeavesTheCameraStopped)
{
    writeBytes(dataFile("graticule.dat"), "250,-300,700\r\n");
    WebCam *f = open();
    EXPECT_EQ(f->graticuleSettings(), (GraticuleSettings{250, -300, 700}));
    QTest::mouseClick(control<QPushButton>(f, "ShowGrat"), Qt::LeftButton);
    control<QTimer>(f, "StartWait")->setInterval(20);
    QTest::mouseClick(control<QPushButton>(f, "cmdStart"), Qt::LeftButton);
    control<QScrollBar>(f, "HScroll1")->setValue(-40);
    // Quit during the wait after Start.
    QTest::mouseClick(control<QPushButton>(f, "quit"), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(camera.connectedIndex, -1);
    EXPECT_TRUE(ui::Find(QStringLiteral("StartUp"))->isVisible());
    QTest::qWait(80);
    EXPECT_FALSE(control<QTimer>(f, "Timer1")->isActive());
    EXPECT_EQ(fileBytes(dataFile("graticule.dat")), QByteArray("-40,-300,700\r\n"));

    // Shown again: stopped, Start offered, the graticule picture taken up again.
    ui::Show(QStringLiteral("WebCam"));
    EXPECT_TRUE(control<QPushButton>(f, "cmdStart")->isVisible());
    EXPECT_TRUE(control<QPushButton>(f, "cmdStop")->isHidden());
    EXPECT_TRUE(control<QTimer>(f, "Timer1")->isActive());

    // A fresh form (after the program is restarted) reads the saved values.
    ui::Unload(f);
    settle();
    f = open();
    EXPECT_EQ(f->graticuleSettings(), (GraticuleSettings{-40, -300, 700}));
}

TEST_F(WebCamForm, TheWaitAfterStartTakesTheGraticuleUpOnlyOnAFormInUse)
{
    WebCam *f = open();
    QTest::mouseClick(control<QPushButton>(f, "ShowGrat"), Qt::LeftButton);
    control<QTimer>(f, "StartWait")->setInterval(20);
    QTest::mouseClick(control<QPushButton>(f, "cmdStart"), Qt::LeftButton);
    EXPECT_TRUE(control<QTimer>(f, "StartWait")->isActive());
    QTest::mouseClick(control<QPushButton>(f, "HideGrat"), Qt::LeftButton);
    QTest::qWait(60);
    EXPECT_FALSE(control<QTimer>(f, "Timer1")->isActive());
    QTest::mouseClick(control<QPushButton>(f, "ShowGrat"), Qt::LeftButton);
    EXPECT_TRUE(control<QTimer>(f, "Timer1")->isActive());
}

TEST_F(WebCamForm, LeavingTheProgramStopsTheCamera)
{
    WebCam *f = open();
    QTest::mouseClick(control<QPushButton>(f, "ShowGrat"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(f, "cmdStart"), Qt::LeftButton);
    ASSERT_EQ(camera.connectedIndex, 0);
    ui::Unload(f);
    EXPECT_EQ(camera.connectedIndex, -1);
    EXPECT_FALSE(control<QTimer>(f, "Timer1")->isActive());
    settle();
    EXPECT_FALSE(camera.alive);
}
