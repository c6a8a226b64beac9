#include "forms/threads/Screwcutting.h"
#include "core/shell/units.h"

#include "core/shell/checked.h"
#include "core/threads/current_thread.h"
#include "forms/threads/thread_profile_drawing.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/navigation.h"

#include "ui/colours.h"
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

using ui::Black;
using ui::Blue;
using ui::Red;
using ui::White;

namespace
{

constexpr double Pi = shell::kPi;

// The boxes show CR LF as one line break.
QString Lines(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

Screwcutting::Screwcutting()
    : ui::Form(QStringLiteral("Screwcutting"), 11400, 8130, QStringLiteral("Screwcutting Help "))
{
    Quit = addButton(QStringLiteral("Quit"), QStringLiteral("&Quit"), 240, 120, 1000, 495);
    Command1 =
        addButton(QStringLiteral("Command1"), QStringLiteral("&Print Form"), 1440, 120, 1200, 495);
    Command5 = addButton(QStringLiteral("Command5"),
                         QStringLiteral("&Calculate Changewheel setup  (with clash avoidance)"),
                         240, 900, 2535, 615);

    const auto box = [this](const QString &name, int x, int y, int w, int h = 285) {
        QLineEdit *t = addTextBox(name, QString(), x, y, w, h);
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignCenter);
        return t;
    };
    const auto area = [this](const QString &name, int x, int y, int w, int h) {
        QPlainTextEdit *t = addTextArea(name, QString(), x, y, w, h, true);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return t;
    };

    Label3 = addLabel(QStringLiteral("Label3"), QStringLiteral("Pitch"), 2880, 165, 1200, 240);
    Text1 = box(QStringLiteral("Text1"), 2880, 420, 1200);
    Text2 = box(QStringLiteral("Text2"), 2880, 720, 1200);
    Label4 = addLabel(QStringLiteral("Label4"), QStringLiteral("TPI"), 4200, 225, 600, 240);
    Text3 = box(QStringLiteral("Text3"), 4200, 480, 600);
    // The name and the size, each caption clear of the box above it; the
    // size box ends above the nut's drawing.
    Label5 = addLabel(QStringLiteral("Label5"), QStringLiteral("Thread Name"), 4860, 45, 1560, 240);
    Text4 = box(QStringLiteral("Text4"), 4860, 300, 1560, 270);
    Label10 =
        addLabel(QStringLiteral("Label10"), QStringLiteral("Thread Size"), 4800, 600, 1620, 240);
    Text12 = box(QStringLiteral("Text12"), 4800, 870, 1620);
    Label6 = addLabel(QStringLiteral("Label6"), QStringLiteral("V tool angle in degrees"), 6540,
                      165, 1560, 480);
    Label6->setWordWrap(true);
    Text5 = box(QStringLiteral("Text5"), 6540, 660, 1200);
    Label7 =
        addLabel(QStringLiteral("Label7"),
                 QStringLiteral("Lathe Topslide setover angle in degrees"), 8280, 165, 2700, 480);
    Label7->setWordWrap(true);
    Text6 = box(QStringLiteral("Text6"), 8280, 660, 1200);

    const auto tipLabel = [this](const QString &name, const QString &caption, int x, int y,
                                 const QColor &back) {
        QLabel *l = addLabel(name, caption, x, y, 1140, 660);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::WindowText, White);
        l->setPalette(pal);
        return l;
    };
    Label8 = tipLabel(QStringLiteral("Label8"), QStringLiteral("External Thread V tool tip"), 10200,
                      1110, Blue);
    Text7 = area(QStringLiteral("Text7"), 10200, 1800, 1140, 705);
    Label9 = tipLabel(QStringLiteral("Label9"), QStringLiteral("Internal Thread V tool tip"), 10200,
                      3870, Red);
    Text8 = area(QStringLiteral("Text8"), 10200, 4560, 1140, 705);
    // A little narrower than its place allows, so that the drawing and the
    // topslide text starting at the form's centre are not covered.
    Text13 = area(QStringLiteral("Text13"), 2880, 2280, 2775, 2895);

    // The results under the way back to the lathe details.
    Text11 = addTextArea(QStringLiteral("Text11"), QString(), 120, 2100, 2655, 5985, true);
    Text11->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    buildLatheDetails(this, 240, 8100 - LatheDetailsHeight);
    buildResultsButton(240, 1590, 2535, 435);

    connect(Quit, &QPushButton::clicked, this, [this] { quit(); });
    setPrintFormButton(Command1);
    connect(Command5, &QPushButton::clicked, this, [this] {
        findChangewheels(thread_.PitchInch, 0.02,
                         QStringLiteral("This thread has no pitch to search for."));
    });
}

Screwcutting::~Screwcutting() = default;

void Screwcutting::load()
{
    Text13->setPlainText(QString());
    clearResults();
    showLatheDetails();
    setLatheDefaults();
}

void Screwcutting::quit()
{
    stopSearch(false);
    clearResults();
    ui::Hide(this);
    ui::Show(returnTo_);
}

void Screwcutting::openFor(const Module1::CurrentThreadState &thread, ui::Form *from)
{
    // The help is created (and its load step run) before it is filled.
    auto *help = dynamic_cast<Screwcutting *>(ui::Load(QStringLiteral("Screwcutting")));
    if (!help)
        return;
    help->thread_ = thread;
    if (from)
        help->returnTo_ = from->objectName();
    help->showLatheDetails();
    if (from)
        ui::Hide(from);
    ui::Show(help->objectName());
    help->FillScrewcutting();
}

void Screwcutting::unloading()
{
    stopSearch(false);
}

void Screwcutting::FillScrewcutting()
{
    canvas().clear();
    const threads::ScrewcuttingFigures f = threads::fillScrewcuttingFigures(thread_);
    Text1->setText(f.PitchMm);
    Text2->setText(f.PitchInch);
    Text3->setText(f.Tpi);
    Text4->setText(f.SeriesText);
    Text12->setText(f.SizeText);
    Text5->setText(f.VToolAngle);
    Text6->setText(f.SetoverAngle);
    Text7->setPlainText(Lines(f.ExternalTip));
    Text8->setPlainText(Lines(f.InternalTip));
    ThreadDepth = f.ThreadDepth;
    TopslideTravel = f.TopslideTravel;
    BoreDiameter = f.BoreDiameter;
    Text13->setPlainText(Lines(f.Notes));
    drawScrewcutting(f);
}

void Screwcutting::drawScrewcutting(const threads::ScrewcuttingFigures &figures)
{
    const Module1::CurrentThreadState &ct = thread_;
    const int series = ct.CurrentSeries;
    const double H = ct.TriangleHeight, p = ct.PitchInch, r = ct.RootRadius;
    const double c1 = ct.CrestTruncation, c2 = ct.RootTruncation, alpha = ct.HalfAngle;
    const double cx = Module1::roundHalfEven(formWidth() / 2.0),
                 cy = Module1::roundHalfEven(formHeight() / 2.0);
    ui::Canvas &c = canvas();

    // The topslide travel: one line, or the external and the internal
    // thread's lines.
    c.setFont(font());
    c.setForeColor(Black);
    const QFontMetricsF metrics(font());
    const double lineHeight = metrics.height() * ui::kTwipsPerPixel;
    double textBottom = 0;
    // A line long enough to reach the tool-tip column ends above its caption.
    const double column = Label9->x() * ui::kTwipsPerPixel;
    const double columnTop = Label9->y() * ui::kTwipsPerPixel - 3 * ui::kTwipsPerPixel;
    TravelTextAreas = {};
    TopslideArrowAreas = {};
    const auto travelLine = [&](std::size_t i, double y, const QString &text) {
        const double width = metrics.horizontalAdvance(text) * ui::kTwipsPerPixel;
        if (cx + width > column)
            y = std::min(y, columnTop - lineHeight);
        canvas().printAt(cx, y, text);
        TravelTextAreas[i] = QRectF(cx, y, width, lineHeight);
        textBottom = std::max(textBottom, y + lineHeight);
    };
    if (figures.SeparateInternalTravel) {
        travelLine(0, 0.7 * cy, figures.TravelText[0]);
        travelLine(1, 0.9 * cy, figures.TravelText[1]);
    } else {
        travelLine(0, 0.8 * cy, figures.TravelText[0]);
    }
    // Three pitches of each profile from x = cx, the triangle's height taking
    // cy / 4. A level is a depth below the profile's line: roots c2 below it,
    // crests H - c1.
    const double S = 2 * cy / (8 * H);
    const double E = H * S;
    const double tanA = std::tan(alpha), sinA = std::sin(alpha), cosA = std::cos(alpha);
    const Module1::ThreadProfile profile{series, H, p, r, c1, c2, alpha};
    for (const bool bolt : {true, false}) {
        const double line = (bolt ? 1.1 : 0.3) * cy;
        const double y0 = line + E / 90;
        const QColor colour = bolt ? Red : Blue;
        const auto X = [&](double inch) { return cx + inch * S; };
        const auto Y = [&](double level) { return y0 + level * S; };
        c.setDrawWidth(1);
        c.line(X(0), line, X(3 * p), line, ui::DarkGreen);
        c.line(X(0), Y(H), X(3 * p), Y(H), ui::DarkGreen);
        c.setDrawWidth(2);
        Module1::drawThreadProfile(c, profile, bolt, cx, y0, S, true, colour);

        if (!bolt)
            continue;
        // The V tool at the external thread's full depth in the bolt's middle
        // groove: its tip at the bottom of the cut, its flanks on the
        // thread's flanks, its shank below the crests.
        c.setDrawWidth(2);
        const double xt = X(2 * p), yt = Y(H - c1 - figures.ThreadDepth);
        // (Short enough to stay clear of the lathe details below.)
        const double yFlank = Y(H - c1) + E / 10, yShank = yFlank + E / 12;
        double leftX, rightX, tipY;
        const bool rounded = series >= 1 && series <= 8;
        if (rounded && r > 0) {
            const double rs = r * S;
            c.circle(xt, yt + rs, rs, Black, alpha, Pi - alpha);
            leftX = xt - rs * cosA;
            rightX = xt + rs * cosA;
            tipY = yt + rs - rs * sinA;
        } else {
            const double flat = (series == 12 ? p / 25 : p / 8) * S;
            leftX = xt - flat / 2;
            rightX = xt + flat / 2;
            tipY = yt;
            c.line(leftX, tipY, rightX, tipY, Black);
        }
        const double run = (yFlank - tipY) * tanA;
        c.line(leftX, tipY, leftX - run, yFlank, Black);
        c.line(rightX, tipY, rightX + run, yFlank, Black);
        c.line(leftX - run, yFlank, leftX - run, yShank, Black);
        c.line(rightX + run, yFlank, rightX + run, yShank, Black);
        c.line(leftX - run, yShank, rightX + run, yShank, Black);
    }

    // Two arrows along the topslide's feed, inclined at 90 degrees - alpha,
    // side by side above the tool: below the travel lines and clear of the
    // bolt's line, shortened only if the gap between them is too small.
    c.setDrawWidth(1);
    const double W = formWidth(), pitch = p * S;
    const double dirX = -sinA, dirY = cosA; // towards the work
    const double gap = 2 * ui::kTwipsPerPixel;
    const double top = textBottom + gap, bottom = 1.1 * cy - gap;
    const double len = std::min(W / 20, std::max(0.0, bottom - top) / dirY), head = len / 3;
    const auto arrow = [&](std::size_t i, double x, double y) {
        const double ex = x + len * dirX, ey = y + len * dirY;
        c.line(x, y, ex, ey, Black);
        QRectF area(QPointF(std::min(x, ex), y), QPointF(std::max(x, ex), ey));
        for (const double turn : {Pi / 6, -Pi / 6}) {
            const double bx = -dirX * std::cos(turn) + dirY * std::sin(turn);
            const double by = -dirX * std::sin(turn) - dirY * std::cos(turn);
            c.line(ex, ey, ex + head * bx, ey + head * by, Black);
            area = area.united(QRectF(QPointF(ex + head * bx, ey + head * by), QSizeF(0, 0)));
        }
        TopslideArrowAreas[i] = area;
    };
    if (len > 0) {
        const double ax = 2 * pitch + W / 2;
        arrow(0, ax, top);
        arrow(1, ax - pitch / 2, top);
    }
    c.setDrawWidth(1);
}
