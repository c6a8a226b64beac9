// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form.h"

#include "core/shell/file_io.h"
#include "platform/real_services.h"
#include "platform/services.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <cmath>

namespace ui
{

namespace
{
int px(int twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Names a new control and puts it in its place.
template <typename Control>
Control *named(Control *control, const QString &name, int x, int y, int w, int h)
{
    control->setObjectName(name);
    Form::place(control, x, y, w, h);
    return control;
}

// The window a form too large for its screen is shown in. Closing it runs
// the form's own Quit, as closing the form's own window does.
class FormScroller : public QScrollArea
{
  public:
    explicit FormScroller(Form *form) : form_(form) {}
    void releaseWindow() { destroy(); }

  protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        QTimer::singleShot(0, form_, [form = form_] {
            if (form && form->isVisible())
                form->quit();
        });
    }

  private:
    QPointer<Form> form_;
};

// The room a window manager's frame takes around a window not yet shown:
// a title bar and thin borders, drawn in the screen's own pixels.
QMargins frameAllowance(const QWidget *w)
{
    const qreal dpr = w->devicePixelRatioF() > 0 ? w->devicePixelRatioF() : 1.0;
    const auto logical = [dpr](int device) { return int(std::ceil(device / dpr)); };
    return {logical(4), logical(32), logical(4), logical(4)};
}
} // namespace

Form::Form(const QString &name, int widthTwips, int heightTwips, const QString &caption)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint),
      widthTwips_(widthTwips), heightTwips_(heightTwips), canvas_(this)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(fontFor(QStringLiteral("MS Sans Serif"), 8.25));
    setFixedSize(px(widthTwips), px(heightTwips));
    setAutoFillBackground(false);
    // The canvas paints every pixel of what is repainted, background
    // included: nothing need be cleared first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setBackground(palette().color(QPalette::Window));
    canvas_.resize(size());
    canvas_.setFont(font());
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        if (auto *h = platform::services().help)
            h->show(this, helpPage());
    });
}

Form::~Form()
{
    if (scroller_)
        scroller_->deleteLater();
}

QScrollArea *Form::scroller() const
{
    return scroller_;
}

bool Form::fitsScreen() const
{
    const QScreen *shownOn = screen();
    if (!shownOn)
        return true;
    const QRect room = shownOn->availableGeometry();
    // A form shown before knows its frame; one never shown guesses it.
    const QMargins frame = frameGeometry() != geometry()
                               ? QMargins(geometry().left() - frameGeometry().left(),
                                          geometry().top() - frameGeometry().top(),
                                          frameGeometry().right() - geometry().right(),
                                          frameGeometry().bottom() - geometry().bottom())
                               : frameAllowance(this);
    return width() + frame.left() + frame.right() <= room.width() &&
           height() + frame.top() + frame.bottom() <= room.height();
}

void Form::putInScroller()
{
    const QRect room = screen()->availableGeometry();
    const QMargins frame = frameAllowance(this);
    auto *area = new FormScroller(this);
    area->setObjectName(objectName() + QStringLiteral("Window"));
    area->setWindowFlags(windowFlags());
    area->setWindowTitle(windowTitle());
    area->setWindowIcon(windowIcon());
    area->setFocusPolicy(Qt::NoFocus);
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidgetResizable(false);
    reparenting_ = true;
    area->setWidget(this);
    reparenting_ = false;
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const QSize most = size() + QSize(bar, bar);
    area->setMaximumSize(most);
    area->resize(qMin(most.width(), room.width() - frame.left() - frame.right()),
                 qMin(most.height(), room.height() - frame.top() - frame.bottom()));
    area->move(room.topLeft());
    // The control that takes the focus is scrolled into view, so Tab never
    // leads the keyboard to a control that cannot be seen.
    connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *now) {
        if (now && area->widget() && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
    scroller_ = area;
}

void Form::setVisible(bool visible)
{
    if (reparenting_) {
        QWidget::setVisible(visible);
        return;
    }
    if (visible && !scroller_ && isWindow() && !fitsScreen())
        putInScroller();
    if (!scroller_) {
        QWidget::setVisible(visible);
        return;
    }
    if (visible) {
        QWidget::setVisible(true);
        scroller_->show();
        scroller_->raise();
    } else {
        scroller_->hide();
    }
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] { releaseWindow(); });
}

void Form::releaseWindow()
{
    QWidget *shown = window();
    if (shown->isVisible() || !shown->testAttribute(Qt::WA_WState_Created))
        return;
    // A window of the form's that is still open (a message), or a control
    // with a native window of its own (a camera's picture), keeps it.
    for (const QWidget *w : shown->findChildren<QWidget *>())
        if ((w->isWindow() && w->isVisible()) || w->testAttribute(Qt::WA_NativeWindow))
            return;
    if (shown == this)
        destroy();
    else if (scroller_)
        static_cast<FormScroller *>(scroller_.data())->releaseWindow();
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange && scroller_)
        scroller_->setWindowTitle(windowTitle());
    QWidget::changeEvent(event);
}

QString Form::helpPage() const
{
    const QString own = objectName() + QStringLiteral(".html");
    const QString path = platform::programFile(QStringLiteral("help/") + own);
    if (shell::fileKind(path) == shell::ReadStatus::Ok)
        return own;
    return QStringLiteral("index.html#") + objectName();
}

void Form::setPrintButton(QPushButton *button)
{
    printButton_ = button;
    if (!pdfAction_) {
        pdfAction_ = new QAction(QStringLiteral("Save as PDF..."), this);
        pdfAction_->setObjectName(QStringLiteral("SaveAsPdf"));
        connect(pdfAction_, &QAction::triggered, this, [this] { saveAsPdf(); });
    }
}

void Form::setPrintFormButton(QPushButton *button)
{
    connect(button, &QPushButton::clicked, this, [this] { printFormOrSay(this); });
    setPrintButton(button);
}

void Form::contextMenuEvent(QContextMenuEvent *event)
{
    if (!printButton_) {
        QWidget::contextMenuEvent(event);
        return;
    }
    // Offered while Print is: a form whose Print is hidden has nothing to print.
    pdfAction_->setEnabled(printButton_->isVisible() && printButton_->isEnabled());
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("FormMenu"));
    menu.addAction(pdfAction_);
    menu.exec(event->globalPos());
}

void Form::saveAsPdf()
{
    auto *dialogs = platform::services().fileDialogs;
    if (!printButton_ || !printButton_->isEnabled() || !dialogs)
        return;
    QString path = dialogs->saveFileName(this, QStringLiteral("Save as PDF"),
                                         QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // The form prints as it always does, to a printer that keeps the image.
    platform::ImageKeeper keeper;
    {
        platform::Services keeping = platform::services();
        keeping.printer = &keeper;
        const platform::ScopedServices inPlace(keeping);
        printButton_->click();
    }
    if (keeper.image().isNull())
        return; // the form printed nothing and has said why
    const QByteArray pdf = platform::pdfOfImage(keeper.image(), keeper.jobName());
    if (pdf.isEmpty() || shell::writeFile(path, pdf) != shell::WriteStatus::Ok)
        msgBox(this,
               QStringLiteral("The PDF file can't be saved:\n") + QDir::toNativeSeparators(path));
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
    auto *b = named(new Button(caption, host(parent)), name, x, y, w, h);
    b->setAutoDefault(false);
    return b;
}

QLabel *Form::addLabel(const QString &name, const QString &caption, int x, int y, int w, int h,
                       QWidget *parent)
{
    auto *l = named(new QLabel(caption, host(parent)), name, x, y, w, h);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit *Form::addTextBox(const QString &name, const QString &text, int x, int y, int w, int h,
                            QWidget *parent)
{
    return named(new QLineEdit(text, host(parent)), name, x, y, w, h);
}

QPlainTextEdit *Form::addTextArea(const QString &name, const QString &text, int x, int y, int w,
                                  int h, bool readOnly, QWidget *parent)
{
    auto *t = named(new QPlainTextEdit(text, host(parent)), name, x, y, w, h);
    t->setReadOnly(readOnly);
    // Tab moves on to the next control, as from every other box; a tab
    // character is never what a user of these boxes means.
    t->setTabChangesFocus(true);
    return t;
}

QGroupBox *Form::addFrame(const QString &name, const QString &caption, int x, int y, int w, int h,
                          QWidget *parent)
{
    return named(new QGroupBox(caption, host(parent)), name, x, y, w, h);
}

QRadioButton *Form::addOption(const QString &name, const QString &caption, int x, int y, int w,
                              int h, QWidget *parent)
{
    return named(new OptionButton(caption, host(parent)), name, x, y, w, h);
}

QCheckBox *Form::addCheck(const QString &name, const QString &caption, int x, int y, int w, int h,
                          QWidget *parent)
{
    return named(new CheckBox(caption, host(parent)), name, x, y, w, h);
}

QListWidget *Form::addList(const QString &name, int x, int y, int w, int h, bool fixedPitch,
                           QWidget *parent)
{
    auto *l = named(new QListWidget(host(parent)), name, x, y, w, h);
    if (fixedPitch)
        l->setFont(fixedFont());
    return l;
}

QListWidget *Form::addResultList(const QString &name, int x, int y, int w, int h, bool fixedPitch,
                                 QWidget *parent)
{
    QListWidget *l = addList(name, x, y, w, h, fixedPitch, parent);
    l->setFocusPolicy(Qt::ClickFocus);
    return l;
}

QScrollBar *Form::addScroll(const QString &name, Qt::Orientation o, int x, int y, int w, int h,
                            QWidget *parent)
{
    auto *s = named(new ScrollBar(o, host(parent)), name, x, y, w, h);
    if (o == Qt::Vertical)
        s->standUpsideDown(); // the up arrow raises the value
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

void Form::setCalculateButton(QPushButton *button, std::initializer_list<QLineEdit *> boxes)
{
    for (QLineEdit *box : boxes)
        boxButtons_.emplace_back(box, button);
}

QPushButton *Form::calculateButtonFor(const QLineEdit *box) const
{
    for (const auto &[own, button] : boxButtons_)
        if (own == box)
            return button;
    return calculateButton_;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Keys reach the form when the control with the focus has no use for them.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        escapePressed();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto *box = qobject_cast<QLineEdit *>(focusWidget());
        QPushButton *button = box && !box->isReadOnly() ? calculateButtonFor(box) : nullptr;
        if (button && button->isVisible() && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
        break;
    }
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

namespace
{
bool isResultBox(const QWidget *w)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(w))
        return line->isReadOnly();
    if (const auto *area = qobject_cast<const QPlainTextEdit *>(w))
        return area->isReadOnly();
    return false;
}
} // namespace

bool Form::focusNextPrevChild(bool next)
{
    const QWidget *start = focusWidget();
    // Every control is passed at most once, so a form of nothing but
    // result boxes cannot keep the loop going.
    for (int tries = 0, most = int(findChildren<QWidget *>().size()) + 1; tries < most; ++tries) {
        if (!QWidget::focusNextPrevChild(next))
            return false;
        const QWidget *now = focusWidget();
        if (!isResultBox(now) || now == start)
            return true;
    }
    return true;
}

void Form::paintEvent(QPaintEvent *event)
{
    canvas_.resize(size()); // follows a change of screen scale
    QPainter p(this);
    for (const QRect &part : event->region())
        canvas_.paint(p, part);
}

void Form::resizeEvent(QResizeEvent *event)
{
    canvas_.resize(size());
    QWidget::resizeEvent(event);
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), canvas_(this)
{
    // The canvas and the border paint every pixel: nothing beneath is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setBackground(White);
    canvas_.resize(size());
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    canvas_.resize(size());
    QPainter p(this);
    for (const QRect &part : event->region())
        canvas_.paint(p, part);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    canvas_.resize(size());
    QWidget::resizeEvent(event);
}

} // namespace ui
