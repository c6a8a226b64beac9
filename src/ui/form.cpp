#include "ui/form.h"

#include "platform/services.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

namespace ui {

namespace {
int px(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
} // namespace

Form::Form(const QString &name, int widthTwips, int heightTwips, const QString &caption)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint),
      widthTwips_(widthTwips), heightTwips_(heightTwips), canvas_(this)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    setFixedSize(px(widthTwips), px(heightTwips));
    setAutoFillBackground(false);
    canvas_.setBackground(palette().color(QPalette::Window));
    canvas_.resize(size());
    canvas_.setFont(font());
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        if (auto *h = platform::services().help)
            h->show(this, QStringLiteral("index.html#") + objectName());
    });
}

void Form::quit()
{
    Hide(this);
    Show(QStringLiteral("StartUp"));
}

void Form::place(QWidget *control, int x, int y, int w, int h)
{
    control->setGeometry(px(x), px(y), qMax(1, px(w)), qMax(1, px(h)));
}

QPushButton *Form::addButton(const QString &name, const QString &caption, int x, int y, int w,
                             int h, QWidget *parent)
{
    auto *b = new Button(caption, host(parent));
    b->setObjectName(name);
    b->setAutoDefault(false);
    place(b, x, y, w, h);
    return b;
}

QLabel *Form::addLabel(const QString &name, const QString &caption, int x, int y, int w, int h,
                       QWidget *parent)
{
    auto *l = new QLabel(caption, host(parent));
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(l, x, y, w, h);
    return l;
}

QLineEdit *Form::addTextBox(const QString &name, const QString &text, int x, int y, int w, int h,
                            QWidget *parent)
{
    auto *t = new QLineEdit(text, host(parent));
    t->setObjectName(name);
    place(t, x, y, w, h);
    return t;
}

QPlainTextEdit *Form::addTextArea(const QString &name, const QString &text, int x, int y, int w,
                                  int h, bool readOnly, QWidget *parent)
{
    auto *t = new QPlainTextEdit(text, host(parent));
    t->setObjectName(name);
    t->setReadOnly(readOnly);
    place(t, x, y, w, h);
    return t;
}

QGroupBox *Form::addFrame(const QString &name, const QString &caption, int x, int y, int w, int h,
                          QWidget *parent)
{
    auto *g = new QGroupBox(caption, host(parent));
    g->setObjectName(name);
    place(g, x, y, w, h);
    return g;
}

QRadioButton *Form::addOption(const QString &name, const QString &caption, int x, int y, int w,
                              int h, QWidget *parent)
{
    auto *o = new QRadioButton(caption, host(parent));
    o->setObjectName(name);
    place(o, x, y, w, h);
    return o;
}

QCheckBox *Form::addCheck(const QString &name, const QString &caption, int x, int y, int w, int h,
                          QWidget *parent)
{
    auto *c = new QCheckBox(caption, host(parent));
    c->setObjectName(name);
    place(c, x, y, w, h);
    return c;
}

QListWidget *Form::addList(const QString &name, int x, int y, int w, int h, bool fixedPitch,
                           QWidget *parent)
{
    auto *l = new QListWidget(host(parent));
    l->setObjectName(name);
    if (fixedPitch)
        l->setFont(fixedFont());
    place(l, x, y, w, h);
    return l;
}

QScrollBar *Form::addScroll(const QString &name, Qt::Orientation o, int x, int y, int w, int h,
                            QWidget *parent)
{
    auto *s = new QScrollBar(o, host(parent));
    s->setObjectName(name);
    if (o == Qt::Vertical) {
        // The up arrow raises the value.
        s->setInvertedAppearance(true);
        s->setInvertedControls(true);
    }
    place(s, x, y, w, h);
    return s;
}

void Form::closeEvent(QCloseEvent *event)
{
    // No form is closed by the window manager: its own Quit runs instead, so
    // settings are saved and the menu comes back.
    event->ignore();
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            quit();
    });
}

void Form::paintEvent(QPaintEvent *)
{
    canvas_.resize(size()); // follows a change of screen scale
    QPainter p(this);
    canvas_.paint(p);
}

void Form::resizeEvent(QResizeEvent *event)
{
    canvas_.resize(size());
    QWidget::resizeEvent(event);
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), canvas_(this)
{
    canvas_.setBackground(Qt::white);
    canvas_.resize(size());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    canvas_.resize(size());
    QPainter p(this);
    canvas_.paint(p);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    canvas_.resize(size());
    QWidget::resizeEvent(event);
}

} // namespace ui
