// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workshop camera: the live picture of a video-capture device, and a
// still copy with a graticule (a circle and a cross) laid over it.

#include "core/instruments/graticule.h"
#include "ui/form.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace platform
{
class VideoCapture;
}

// A bordered box that shows a still picture made to fit its inside.
class StillPicture : public QFrame
{
    Q_OBJECT
  public:
    explicit StillPicture(QWidget *parent = nullptr);
    // The picture for the inside of the box; null shows the background. One
    // made to fit the inside (its size the inside's in the screen's pixels)
    // is laid on as it is; any other is smoothed to the inside as it is laid on.
    void setImage(const QImage &image);
    // A circle of `radius` about (x, y) and a line across the inside each way
    // through it, in logical pixels of the inside, drawn over the picture.
    struct Cross {
        int x = 0, y = 0, radius = 0;
        QRgb colour = 0;
        friend bool operator==(const Cross &, const Cross &) = default;
    };
    void setCross(std::optional<Cross> cross);
    // The picture as the box shows it, made to fit, the cross drawn on it.
    const QImage &image() const;
    QSize innerSize() const { return contentsRect().size(); }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    // Repaints the box unless a child (the live preview) covers its inside.
    void repaintIfSeen();
    // Whether a picture is the inside's size in the screen's pixels.
    static bool fits(const QImage &image, QRect inside, qreal dpr);
    // Lays the picture on `inside`, made to fit it.
    void drawPicture(QPainter &p, QRect inside) const;
    // Draws the cross on a painter whose origin is the inside's top left;
    // `inside` is the size of the picture in logical pixels.
    void drawCross(QPainter &p, QSizeF inside) const;

    QImage image_;
    std::optional<Cross> cross_;
    mutable QImage shown_; // the picture with the cross, made when asked for
};

class WebCam : public ui::Form
{
    Q_OBJECT
  public:
    WebCam();
    ~WebCam() override;

    void load() override;
    void quit() override;
    void unloading() override;

    // The camera in use (-1 for none) and whether the graticule is drawn.
    int cameraIndex() const { return CameraIndex; }
    bool graticuleShown() const { return GraticuleShown; }

    void cmdStartClicked();
    void cmdStopClicked();
    void showGratClicked();
    void hideGratClicked();
    void timer1Tick();

    // The graticule's settings as the scroll bars hold them.
    instruments::GraticuleSettings graticuleSettings() const;

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    int CameraIndex = -1;
    bool GraticuleShown = false;

    bool cameraConnected() const;
    void setGraticuleVisible(bool shown);
    void stopDevice();
    // Takes the connected device's latest frame, when it has a new one.
    void takeFrame();
    // Puts the latest frame on the clipboard: at most once a second unless forced.
    void keepStill(bool force);
    // The picture made to fit a box's inside (logical pixels), at the
    // screen's pixels; or the picture as it is, where the box's own
    // smoothing as it lays it on serves as well (not even halved).
    QImage fitted(const QImage &source, QSize logical);
    QColor graticuleColour() const;

    std::unique_ptr<platform::VideoCapture> capture_;
    bool ticking_ = false;
    bool haveDevices_ = false;
    QImage lastFrame_;
    quint64 lastFrameNumber_ = 0;
    quint64 keptFrameNumber_ = 0;
    bool haveFrame_ = false;
    bool frameKept_ = false;
    QElapsedTimer sinceKept_;
    // The last pictures made to fit, one for each size (the still box's and
    // the graticule box's), and what each was made from.
    struct Fit {
        qint64 key = 0;
        QSize size;
        QImage image;
    };
    std::array<Fit, 2> fits_;

  private:
    // The controls; from outside the form they are found by objectName.
    QPushButton *quitButton;
    QLabel *Label1;
    QListWidget *lstDevices;
    QPushButton *cmdStart;
    QPushButton *cmdStop;
    QPushButton *ShowGrat;
    QPushButton *HideGrat;
    StillPicture *PicCapture;
    StillPicture *Picture1;
    QGroupBox *Frame1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QLabel *Label2;
    QScrollBar *HScroll2;
    QScrollBar *HScroll1;
    QScrollBar *VScroll1;
    QLabel *Label3;
    QTimer *Timer1;

    // The wait of about a second after Start, before the graticule picture
    // is taken up again.
    QTimer *StartWait;
};
