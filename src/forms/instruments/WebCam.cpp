// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/instruments/WebCam.h"
#include "ui/colours.h"

#include "platform/clipboard.h"
#include "platform/services.h"
#include "platform/video_capture.h"
#include "ui/controls.h"
#include "ui/navigation.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace
{
constexpr int kTickMs = 40;
constexpr int kStartWaitMs = 1000;
constexpr qint64 kKeepStillMs = 1000;
// The inside of a picture box with nothing to show.
const QColor kNoPicture(64, 64, 64);

// A paint device's pixels to a logical pixel (1 where it does not say).
qreal ratioOf(const QPaintDevice *device)
{
    const qreal r = device->devicePixelRatioF();
    return r > 0 ? r : 1.0;
}

QString graticuleFile()
{
    return platform::dataFilePath(QStringLiteral("graticule.dat"));
}
} // namespace

StillPicture::StillPicture(QWidget *parent) : QFrame(parent)
{
    // The picture or the background fills the inside, the border the rest.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void StillPicture::setImage(const QImage &image)
{
    // The same picture again (a still that has not changed) repaints nothing.
    if (image.cacheKey() == image_.cacheKey() && image.isNull() == image_.isNull())
        return;
    image_ = image;
    shown_ = QImage();
    repaintIfSeen();
}

void StillPicture::setCross(std::optional<Cross> cross)
{
    if (cross == cross_)
        return;
    cross_ = cross;
    shown_ = QImage();
    repaintIfSeen();
}

void StillPicture::repaintIfSeen()
{
    // A camera's live preview lies over the whole inside while it runs: the
    // picture is kept and shows when the preview goes (hiding it repaints
    // what it covered).
    const QRect inside = contentsRect();
    for (const QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->geometry().contains(inside))
            return;
    update(inside); // the border stays as it is
}

const QImage &StillPicture::image() const
{
    const QRect inside(QPoint(0, 0), contentsRect().size());
    const qreal dpr = ratioOf(this);
    if (image_.isNull() || (!cross_ && fits(image_, inside, dpr)))
        return image_;
    const QSize size = (QSizeF(inside.size()) * dpr).toSize();
    if (shown_.size() != size) { // none yet, or made at another size or scale
        shown_ = QImage(size, QImage::Format_RGB32);
        shown_.setDevicePixelRatio(dpr);
        QPainter p(&shown_);
        drawPicture(p, inside);
        drawCross(p, inside.size());
    }
    return shown_;
}

bool StillPicture::fits(const QImage &image, QRect inside, qreal dpr)
{
    return image.size() == (QSizeF(inside.size()) * dpr).toSize();
}

void StillPicture::drawPicture(QPainter &p, QRect inside) const
{
    const qreal dpr = ratioOf(p.device());
    if (fits(image_, inside, dpr)) {
        p.drawImage(inside, image_);
        return;
    }
    // Smoothed between neighbouring pixels as it is laid on, in bands of 64
    // rows of the screen: Qt shares out a larger smoothing among other
    // threads, and handing it over and back at every frame costs more
    // processor time than the share it saves.
    const int band = qMax(1, int(64 / dpr));
    for (int y = inside.top(); y <= inside.bottom(); y += band) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setClipRect(QRect(inside.left(), y, inside.width(), qMin(band, inside.bottom() + 1 - y)),
                      Qt::IntersectClip);
        p.drawImage(inside, image_);
        p.restore();
    }
}

void StillPicture::drawCross(QPainter &p, QSizeF inside) const
{
    if (!cross_)
        return;
    const Cross &c = *cross_;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(c.colour), 0));
    p.setBrush(Qt::NoBrush);
    if (c.radius > 0)
        p.drawEllipse(QPoint(c.x, c.y), c.radius, c.radius);
    // To the last pixel of each side, whatever the screen's scale.
    const qreal onePixel = 1 / ratioOf(p.device());
    const qreal right = inside.width() - onePixel, bottom = inside.height() - onePixel;
    p.drawLine(QPointF(c.x, 0), QPointF(c.x, bottom));
    p.drawLine(QPointF(0, c.y), QPointF(right, c.y));
}

void StillPicture::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        const QRect inside = contentsRect();
        if (image_.isNull()) {
            p.fillRect(inside, kNoPicture);
        } else {
            // The picture is made to fit and the cross drawn over it here,
            // rather than into a copy: a live camera brings a new picture at
            // every tick.
            drawPicture(p, inside);
            p.setClipRect(inside);
            p.translate(inside.topLeft());
            drawCross(p, inside.size());
        }
    }
    if (!contentsRect().contains(event->rect()))
        QFrame::paintEvent(event);
}

WebCam::WebCam()
    : ui::Form(QStringLiteral("WebCam"), 10935, 6180, QStringLiteral("Workshop Camera"))
{
    quitButton = addButton(QStringLiteral("quit"), QStringLiteral("&Quit"), 120, 120, 1095, 435);
    cmdStart = addButton(QStringLiteral("cmdStart"), QStringLiteral("Start"), 1335, 120, 1095, 435);
    cmdStop = addButton(QStringLiteral("cmdStop"), QStringLiteral("Stop"), 1335, 120, 1095, 435);
    Label1 =
        addLabel(QStringLiteral("Label1"), QStringLiteral("First Select a Camera then click Start"),
                 120, 675, 5120, 255);
    lstDevices = addList(QStringLiteral("lstDevices"), 120, 945, 5120, 540);

    ShowGrat = addButton(QStringLiteral("ShowGrat"), QStringLiteral("Show Graticule"), 5400, 120,
                         1575, 435);
    HideGrat = addButton(QStringLiteral("HideGrat"), QStringLiteral("Hide Graticule"), 5400, 120,
                         1575, 435);
    Frame1 =
        addFrame(QStringLiteral("Frame1"), QStringLiteral("Graticule Colour"), 7140, 45, 3675, 630);
    Option1 =
        addOption(QStringLiteral("Option1"), QStringLiteral("Red"), 150, 300, 915, 255, Frame1);
    Option2 =
        addOption(QStringLiteral("Option2"), QStringLiteral("White"), 1275, 300, 1020, 255, Frame1);
    Option3 =
        addOption(QStringLiteral("Option3"), QStringLiteral("Black"), 2505, 300, 1020, 255, Frame1);
    Label2 =
        addLabel(QStringLiteral("Label2"), QStringLiteral("Circle Size"), 5400, 945, 1095, 255);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HScroll2 = addScroll(QStringLiteral("HScroll2"), Qt::Horizontal, 6540, 945, 4275, 255);

    PicCapture = new StillPicture(this);
    PicCapture->setObjectName(QStringLiteral("PicCapture"));
    place(PicCapture, 120, 1560, 5120, 3840);
    Picture1 = new StillPicture(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    place(Picture1, 5400, 1560, 5120, 3840);
    // The bar beside the picture moves the cross line the way its slider
    // goes: at the top it puts the line on the top edge.
    VScroll1 = addScroll(QStringLiteral("VScroll1"), Qt::Vertical, 10560, 1560, 255, 3840);
    VScroll1->setInvertedAppearance(false);
    VScroll1->setInvertedControls(true); // as any scroll bar: Up moves the handle up
    HScroll1 = addScroll(QStringLiteral("HScroll1"), Qt::Horizontal, 5400, 5430, 5120, 255);

    Label3 =
        addLabel(QStringLiteral("Label3"),
                 QStringLiteral("Note that the still picture is kept in the Clipboard and can be "
                                "imported into 'GIMP 'or other graphics programs with Paste."),
                 120, 5790, 10695, 300);
    Label3->setWordWrap(true);

    HScroll1->setRange(-instruments::kCrossLimit, instruments::kCrossLimit);
    VScroll1->setRange(-instruments::kCrossLimit, instruments::kCrossLimit);
    HScroll2->setRange(0, instruments::kCircleLimit);
    for (QScrollBar *s : {HScroll1, VScroll1, HScroll2}) {
        s->setSingleStep(10);
        s->setPageStep(100);
    }
    HScroll2->setValue(instruments::GraticuleSettings{}.circleSize);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    connect(Timer1, &QTimer::timeout, this, [this] { timer1Tick(); });
    StartWait = new QTimer(this);
    StartWait->setObjectName(QStringLiteral("StartWait"));
    StartWait->setSingleShot(true);
    StartWait->setInterval(kStartWaitMs);
    connect(StartWait, &QTimer::timeout, this, [this] {
        // Only for a form still in use: Quit or Stop during the wait ends it.
        if (isVisible() && GraticuleShown)
            Timer1->start();
    });

    connect(quitButton, &QPushButton::clicked, this, [this] { quit(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStartClicked(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStopClicked(); });
    connect(ShowGrat, &QPushButton::clicked, this, [this] { showGratClicked(); });
    connect(HideGrat, &QPushButton::clicked, this, [this] { hideGratClicked(); });

    // Leaving the program with the camera running stops it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        Timer1->stop();
        StartWait->stop();
        stopDevice();
    });
}

WebCam::~WebCam()
{
    Timer1->stop();
    StartWait->stop();
    if (capture_)
        capture_->disconnectDevice();
}

void WebCam::load()
{
    setGraticuleVisible(false);
    Option2->setChecked(true);
    Timer1->stop();

    // The capture service is made only now, so that the program's start
    // costs nothing for it.
    capture_ = platform::makeVideoCapture();
    capture_->setLostHandler([this] {
        // A device that fails or is unplugged is stopped as Stop does.
        if (cameraConnected())
            cmdStopClicked();
    });
    lstDevices->clear();
    for (const platform::VideoCapture::Device &d : capture_->devices())
        lstDevices->addItem(d.name.trimmed() + QStringLiteral("  ") + d.version.trimmed());
    haveDevices_ = lstDevices->count() > 0;
    if (!haveDevices_) {
        cmdStart->hide();
        lstDevices->addItem(QStringLiteral("No Device Available"));
    } else {
        lstDevices->setCurrentRow(0);
    }
    cmdStop->hide();

    const instruments::GraticuleSettings s = instruments::readGraticuleSettings(graticuleFile());
    HScroll1->setValue(s.crossX);
    VScroll1->setValue(s.crossY);
    HScroll2->setValue(s.circleSize);
}

bool WebCam::cameraConnected() const
{
    return capture_ && capture_->isConnected();
}

instruments::GraticuleSettings WebCam::graticuleSettings() const
{
    return {HScroll1->value(), VScroll1->value(), HScroll2->value()};
}

void WebCam::setGraticuleVisible(bool shown)
{
    for (QWidget *w : std::initializer_list<QWidget *>{HideGrat, Picture1, Frame1, HScroll1,
                                                       HScroll2, VScroll1, Label2})
        w->setVisible(shown);
    ShowGrat->setVisible(!shown);
    GraticuleShown = shown;
}

void WebCam::cmdStartClicked()
{
    Timer1->stop();
    CameraIndex = lstDevices->currentRow();
    // With no device the list holds only its message, which is not a device.
    const bool device = capture_ && haveDevices_ && CameraIndex >= 0;
    if (device && capture_->connectDevice(CameraIndex, PicCapture)) {
        haveFrame_ = false;
        frameKept_ = false;
        lastFrame_ = QImage();
        cmdStop->show();
        cmdStart->hide();
    }
    if (GraticuleShown)
        Timer1->start();
    StartWait->start();
}

void WebCam::cmdStopClicked()
{
    Timer1->stop();
    StartWait->stop();
    keepStill(true);
    stopDevice();
    cmdStop->hide();
    if (haveDevices_)
        cmdStart->show();
    if (GraticuleShown && isVisible())
        Timer1->start();
}

void WebCam::stopDevice()
{
    if (capture_)
        capture_->disconnectDevice();
}

void WebCam::showGratClicked()
{
    setGraticuleVisible(true);
    Timer1->start();
}

void WebCam::hideGratClicked()
{
    setGraticuleVisible(false);
    Timer1->stop();
    keepStill(true);
}

void WebCam::quit()
{
    Timer1->stop();
    StartWait->stop();
    instruments::writeGraticuleSettings(graticuleFile(), graticuleSettings());
    if (cameraConnected())
        cmdStopClicked();
    // Stop may have taken the graticule up again; a hidden form needs no tick.
    Timer1->stop();
    ui::Hide(this);
    ui::Show(QStringLiteral("StartUp"));
}

void WebCam::unloading()
{
    Timer1->stop();
    StartWait->stop();
    stopDevice();
}

void WebCam::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (GraticuleShown && !Timer1->isActive())
        Timer1->start();
}

void WebCam::takeFrame()
{
    if (!cameraConnected())
        return;
    const quint64 number = capture_->frameNumber();
    if (haveFrame_ && number == lastFrameNumber_)
        return;
    const QImage frame = capture_->currentFrame();
    if (frame.isNull())
        return;
    lastFrame_ = frame;
    lastFrameNumber_ = number;
    haveFrame_ = true;
}

void WebCam::keepStill(bool force)
{
    takeFrame();
    if (!haveFrame_ || lastFrame_.isNull())
        return;
    if (frameKept_ && keptFrameNumber_ == lastFrameNumber_)
        return;
    if (!force && frameKept_ && sinceKept_.isValid() && sinceKept_.elapsed() < kKeepStillMs)
        return;
    platform::clipboard().setImage(lastFrame_);
    keptFrameNumber_ = lastFrameNumber_;
    frameKept_ = true;
    sinceKept_.start();
}

QImage WebCam::fitted(const QImage &source, QSize logical)
{
    // Made in the screen's own pixels, so that a box shows it pixel for pixel.
    const qreal dpr = ratioOf(this);
    const QSize size = (QSizeF(logical) * dpr).toSize();
    if (size.isEmpty())
        return {};
    const qint64 key = source.isNull() ? 0 : source.cacheKey();
    Fit *slot = &fits_[0];
    for (Fit &f : fits_)
        if (f.size == size) {
            slot = &f;
            break;
        } else if (f.image.isNull()) {
            slot = &f; // a free slot, unless the size has one further on
        }
    if (slot->size == size && !slot->image.isNull() && slot->key == key)
        return slot->image;
    QImage out;
    if (source.isNull()) {
        out = QImage(size, QImage::Format_RGB32);
        out.fill(kNoPicture);
    } else {
        // A very large picture is first cut down quickly, so that smoothing
        // it costs about as much as a camera frame does.
        QImage work = source;
        if (work.width() > 4 * size.width() || work.height() > 4 * size.height())
            work = work.scaled(2 * size.width(), 2 * size.height(), Qt::IgnoreAspectRatio,
                               Qt::FastTransformation);
        if (work.width() < 2 * size.width() && work.height() < 2 * size.height()) {
            // Enlarged, or not even halved (a camera frame in a box at 200 %):
            // the box smooths it between neighbouring pixels as it lays it on,
            // which costs less than Qt's averaging over areas, looks the same
            // at this scale, and spares making and copying a fitted picture
            // at every frame. Halved or more, the areas are averaged here, as
            // a frame needs in a box at 100 % to show fine detail without grain.
            return work;
        }
        out = work.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
    }
    out.setDevicePixelRatio(dpr);
    *slot = Fit{key, size, out};
    return out;
}

QColor WebCam::graticuleColour() const
{
    if (Option3->isChecked())
        return ui::Black;
    if (Option2->isChecked())
        return ui::White;
    return ui::Red;
}

void WebCam::timer1Tick()
{
    if (ticking_)
        return;
    ticking_ = true;

    QImage source;
    if (cameraConnected()) {
        keepStill(false);
        source = lastFrame_;
    } else {
        // With no camera the picture is whatever the clipboard holds.
        source = platform::clipboard().image();
    }

    const QImage still = fitted(source, PicCapture->innerSize());
    PicCapture->setImage(still);

    const QImage fit = fitted(source, Picture1->innerSize());
    Picture1->setImage(fit);
    if (fit.isNull()) {
        Picture1->setCross(std::nullopt);
    } else {
        const QSize inside = Picture1->innerSize();
        const instruments::GraticuleShape g =
            instruments::graticuleShape(inside.width(), inside.height(), graticuleSettings());
        Picture1->setCross(StillPicture::Cross{g.x, g.y, g.radius, graticuleColour().rgb()});
    }

    ticking_ = false;
}
