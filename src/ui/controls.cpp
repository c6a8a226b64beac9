#include "ui/controls.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui
{

void Button::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
    p.setFont(font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

namespace
{
// Remembers whether an option was already selected when the user pressed it.
class PressWatch : public QObject
{
  public:
    explicit PressWatch(QObject *parent) : QObject(parent) {}
    bool wasSelected = false;
    int rowAtPress = -2;
};
} // namespace

void onClick(QRadioButton *option, std::function<void()> handler)
{
    auto *watch = new PressWatch(option);
    QObject::connect(option, &QAbstractButton::pressed, watch,
                     [watch, option] { watch->wasSelected = option->isChecked(); });
    QObject::connect(option, &QAbstractButton::toggled, option, [handler](bool on) {
        if (on)
            handler();
    });
    QObject::connect(option, &QAbstractButton::clicked, option, [watch, handler] {
        // A click that selected the option has already run the handler through toggled.
        if (watch->wasSelected)
            handler();
        watch->wasSelected = false;
    });
}

namespace
{
class ListPressFilter : public QObject
{
  public:
    ListPressFilter(QListWidget *list, PressWatch *watch)
        : QObject(list), list_(list), watch_(watch)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            watch_->rowAtPress = list_->currentRow();
        return false;
    }

  private:
    QListWidget *list_;
    PressWatch *watch_;
};
} // namespace

void onClick(QListWidget *list, std::function<void(int)> handler)
{
    auto *watch = new PressWatch(list);
    list->viewport()->installEventFilter(new ListPressFilter(list, watch));
    QObject::connect(list, &QListWidget::currentRowChanged, list, [handler](int row) {
        if (row >= 0)
            handler(row);
    });
    QObject::connect(list, &QListWidget::itemClicked, list,
                     [list, watch, handler](QListWidgetItem *item) {
                         const int row = list->row(item);
                         // A click that changed the selection has already run the handler.
                         if (row >= 0 && row == watch->rowAtPress)
                             handler(row);
                         watch->rowAtPress = -2;
                     });
}

QString listText(const QListWidget *list, int row)
{
    if (!list || row < 0 || row >= list->count())
        return QString();
    return list->item(row)->text();
}

} // namespace ui
