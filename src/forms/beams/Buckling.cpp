#include "forms/beams/Buckling.h"

#include "core/beams/buckling_discs.h"
#include "core/beams/materials.h"
#include "core/shell/numbers.h"
#include "core/shell/shared_state.h"
#include "forms/beams/beam_drawings.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{
using beams::StrutEnds;

constexpr double kWallRight = beams::kStrutLeft - 60;
constexpr double kBoxLeft = 7860;

// An axial load arrow pointing left onto the strut's end at (x, y).
void loadArrow(QPainter &p, double x, double y)
{
    p.drawLine(QPointF(x + 90, y), QPointF(x + 700, y));
    QPainterPath head;
    head.moveTo(x + 60, y);
    head.lineTo(x + 260, y - 80);
    head.lineTo(x + 260, y + 80);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

void pin(QPainter &p, double x, double y)
{
    p.drawEllipse(QPointF(x, y), 60, 60);
}

// A pinned end: the pin held in a fork fixed to the wall.
void pinnedToWall(QPainter &p, double y)
{
    pin(p, beams::kStrutLeft, y);
    p.drawLine(QPointF(kWallRight, y - 120), QPointF(beams::kStrutLeft, y - 60));
    p.drawLine(QPointF(kWallRight, y + 120), QPointF(beams::kStrutLeft, y + 60));
}

// A built-in end: a block clamped round the strut.
void block(QPainter &p, double x, double y, const QColor &fill)
{
    p.setBrush(fill);
    p.drawRect(QRectF(x - 60, y - 200, 180, 400));
    p.setBrush(Qt::NoBrush);
}

// A guide that lets the loaded end move only along the strut.
void guide(QPainter &p, double x, double y)
{
    p.drawLine(QPointF(x - 250, y - 260), QPointF(x + 250, y - 260));
    p.drawLine(QPointF(x - 250, y + 260), QPointF(x + 250, y + 260));
}
} // namespace

Buckling::Buckling()
    : ui::Form(QStringLiteral("Buckling"), 11400, 8205,
               QStringLiteral("Buckling under Axial Load "))
{
    quitButton = addButton(QStringLiteral("quit"), QStringLiteral("&Quit"), 120, 120, 1200, 450);
    Calc = addButton(QStringLiteral("Calc"), QStringLiteral("&Calculate"), 1440, 120, 1200, 450);
    setCalculateButton(Calc);
    printing =
        addButton(QStringLiteral("printing"), QStringLiteral("&Print"), 2760, 120, 1200, 450);
    Label1 = addLabel(QStringLiteral("Label1"), QString(), 120, 780, 1200, 255);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text6 = addTextBox(QStringLiteral("Text6"), QString(), 1440, 750, 1200, 315);
    List1 = addList(QStringLiteral("List1"), 4200, 120, 7080, 1150);

    for (int i = 0; i < beams::kStrutCases; ++i) {
        const int y = static_cast<int>(beams::strutY(static_cast<StrutEnds>(i)));
        QPlainTextEdit *title = addTextArea(QStringLiteral("Text%1").arg(i + 1), QString(),
                                            kBoxLeft, y - 720, 3420, 540, true);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        title->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        title->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        titles[i] = title;
        QPlainTextEdit *box = addTextArea(QStringLiteral("Text%1").arg(i + 7), QString(), kBoxLeft,
                                          y - 150, 3420, 600, true);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        results[i] = box;
    }

    connect(quitButton, &QPushButton::clicked, this, [this] { quit(); });
    connect(Calc, &QPushButton::clicked, this, [this] { calculate(); });
    setPrintFormButton(printing);
}

void Buckling::load()
{
    for (int i = 0; i < beams::kStrutCases; ++i)
        titles[i]->setPlainText(beams::strutTitle(static_cast<StrutEnds>(i)));
    Label1->setText(Module1::Shared().UnitsMetric ? QStringLiteral("Load, N")
                                                  : QStringLiteral("Load, lb"));
    Text6->setText(QStringLiteral("100"));
    deflected_ = false;
}

void Buckling::quit()
{
    List1->clear();
    for (QPlainTextEdit *box : results)
        box->clear();
    ui::Unload(this);
    ui::Show(QStringLiteral("Loading"));
}

void Buckling::calculate()
{
    List1->clear();
    const beams::BucklingResult r =
        beams::Buckle(Module1::Val(Text6->text()), Module1::Shared().UnitsMetric, Module1::Beam());
    List1->addItems(r.lines);
    if (!r.calculated)
        return;
    for (int i = 0; i < beams::kStrutCases; ++i)
        results[i]->setPlainText(r.boxes[i]);

    // The buckled shapes stay drawn until the form is closed.
    ui::Canvas &c = canvas();
    c.setDrawWidth(4);
    for (int i = 0; i < beams::kStrutCases; ++i) {
        const auto shape = beams::buckledShape(static_cast<StrutEnds>(i));
        c.setCurrent(beams::kStrutLeft, beams::strutY(static_cast<StrutEnds>(i)));
        for (const beams::DrawPoint &pt : shape)
            c.lineTo(pt.x, pt.y, ui::Red);
    }
    c.setDrawWidth(1);
    deflected_ = true;
    update();
}

void Buckling::paintEvent(QPaintEvent *event)
{
    ui::Form::paintEvent(event);
    QPainter p(this);
    const auto [ink, metal] = beams::beginShaftDrawing(p, *this);

    // The wall the four struts stand against.
    const double top = beams::strutY(StrutEnds::Pinned) - 700;
    const double bottom = beams::strutY(StrutEnds::Cantilever) + 700;
    p.drawLine(QPointF(kWallRight, top), QPointF(kWallRight, bottom));
    for (double y = top; y < bottom; y += 150)
        p.drawLine(QPointF(kWallRight - 150, y + 150), QPointF(kWallRight, y));

    for (int i = 0; i < beams::kStrutCases; ++i) {
        const auto e = static_cast<StrutEnds>(i);
        const double y = beams::strutY(e), right = beams::kStrutRight;
        // The strut as it stands before it buckles.
        p.save();
        p.setPen(QPen(ink, ui::kTwipsPerPixel, Qt::DashLine));
        p.drawLine(QPointF(beams::kStrutLeft, y), QPointF(right, y));
        p.restore();
        const bool builtInLeft = e != StrutEnds::Pinned;
        if (builtInLeft)
            block(p, beams::kStrutLeft, y, metal);
        else
            pinnedToWall(p, y);
        switch (e) {
        case StrutEnds::Pinned:
        case StrutEnds::BuiltInAndPinned:
            pin(p, right, y);
            guide(p, right, y);
            loadArrow(p, right, y);
            break;
        case StrutEnds::BuiltIn:
            block(p, right - 60, y, metal);
            guide(p, right, y);
            loadArrow(p, right + 60, y);
            break;
        case StrutEnds::Cantilever: {
            // The load rides on the free end: where it stands now.
            const double endY = deflected_ ? beams::buckledShape(e).back().y : y;
            loadArrow(p, right, endY);
            break;
        }
        }
    }
}
