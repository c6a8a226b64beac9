#include "core/electronics/resistor_drawing.h"
#include "core/electronics/resistors.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace electronics;
using drawing::Rgb;
using drawing::Stroke;
using Kind = drawing::Stroke::Kind;

namespace drawing
{
inline void PrintTo(const Rgb &c, std::ostream *os)
{
    *os << '(' << c.red << ", " << c.green << ", " << c.blue << ')';
}
} // namespace drawing

namespace
{

int right(const PieceBox &b)
{
    return b.x + b.width;
}
int bottom(const PieceBox &b)
{
    return b.y + b.height;
}

// The rows of a shaded part, by their top: each row's spans and colour.
struct Row {
    double bottom = 0;
    Rgb colour;
    std::vector<std::pair<double, double>> spans;
};
std::map<double, Row> rowsOf(const drawing::Strokes &s)
{
    std::map<double, Row> rows;
    for (const Stroke &k : s)
        if (k.kind == Kind::Box && !k.outline) {
            Row &r = rows[k.y1];
            r.bottom = k.y2;
            r.colour = k.colour;
            r.spans.emplace_back(k.x1, k.x2);
        }
    return rows;
}

} // namespace

TEST(ResistorDrawing, BandsSitOnTheBodyAndTheLeadsRunUnderIt)
{
    const ResistorLayout &l = resistorLayout();
    for (std::size_t i = 0; i < l.bands.size(); ++i) {
        const PieceBox &b = l.bands[i];
        // On the thinner middle of the body, between its end caps.
        EXPECT_EQ(b.y, l.body.y + 90) << i;
        EXPECT_EQ(bottom(b), bottom(l.body) - 90) << i;
        EXPECT_GT(b.x, l.body.x + l.body.height * 0.7) << i;
        EXPECT_LT(right(b), right(l.body) - l.body.height * 0.7) << i;
        if (i > 0) {
            EXPECT_GT(b.x, right(l.bands[i - 1])) << i;
        }
    }
    // The leads meet the body at the middle of its height, from either side.
    for (const PieceBox &lead : l.leads)
        EXPECT_EQ(lead.y + lead.height / 2, l.body.y + l.body.height / 2);
    EXPECT_GT(right(l.leads[0]), l.body.x);
    EXPECT_LT(l.leads[0].x, l.body.x);
    EXPECT_LT(l.leads[1].x, right(l.body));
    EXPECT_GT(right(l.leads[1]), right(l.body));
}

TEST(ResistorDrawing, CircuitWiresReachBothEndsOfEveryResistor)
{
    const drawing::Strokes wires = resistorCircuits();
    const auto touches = [&wires](double x, double y) {
        return std::any_of(wires.begin(), wires.end(), [&](const Stroke &s) {
            return s.kind == Kind::Line && ((s.x1 == x && s.y1 == y) || (s.x2 == x && s.y2 == y));
        });
    };
    for (const PieceBox &r : resistorLayout().circuitResistors) {
        const double cx = r.x + r.width / 2.0, cy = r.y + r.height / 2.0;
        if (r.height > r.width) { // upright: wired at the top and the bottom
            EXPECT_TRUE(touches(cx, r.y)) << r.x << ' ' << r.y;
            EXPECT_TRUE(touches(cx, bottom(r))) << r.x << ' ' << r.y;
        } else { // lying: wired at either end
            EXPECT_TRUE(touches(r.x, cy)) << r.x << ' ' << r.y;
            EXPECT_TRUE(touches(right(r), cy)) << r.x << ' ' << r.y;
        }
    }
    // Eight open terminals and the divider's four junctions.
    int terminals = 0, junctions = 0;
    for (const Stroke &s : wires) {
        if (s.kind != Kind::Ellipse)
            continue;
        terminals += s.fill == drawing::kWhite && s.x2 == 60;
        junctions += s.fill == drawing::kBlack && s.x2 == 30;
    }
    EXPECT_EQ(terminals, 8);
    EXPECT_EQ(junctions, 4);
}

TEST(ResistorDrawing, BodyIsALitCylinderWithRoundedCaps)
{
    const PieceBox &body = resistorLayout().body;
    const double w = body.width, h = body.height;
    const Rgb fill = bodyColour(4);
    const drawing::Strokes s = resistorPiece(ResistorPiece::Body, w, h, fill);
    const std::map<double, Row> rows = rowsOf(s);

    // Rows a pixel high fill the height, half a pixel kept clear at the edges.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.begin()->first, 7.5);
    EXPECT_EQ(rows.rbegin()->second.bottom, h - 7.5);
    double reached = 7.5;
    for (const auto &[top, row] : rows) {
        EXPECT_EQ(top, reached);
        EXPECT_LE(row.bottom - top, 15);
        reached = row.bottom;
        for (const auto &[x1, x2] : row.spans) {
            EXPECT_GE(x1, 7.5);
            EXPECT_LE(x2, w - 7.5);
        }
    }
    // Through the middle the body runs end to end in its own colour; at the
    // top only the two caps reach, rounded; lighter above, darker below.
    const Row &middle = rows.lower_bound(h / 2)->second;
    ASSERT_EQ(middle.spans.size(), 1u);
    EXPECT_EQ(middle.spans[0], std::make_pair(7.5, w - 7.5));
    EXPECT_EQ(middle.colour, fill);
    const Row &top = rows.begin()->second, &lowest = rows.rbegin()->second;
    ASSERT_EQ(top.spans.size(), 2u);
    EXPECT_GT(top.spans[0].first, 7.5 + 60);
    EXPECT_LT(top.spans[1].second, w - 7.5 - 60);
    EXPECT_GT(top.colour.blue, fill.blue);
    EXPECT_LT(lowest.colour.red, fill.red);
    EXPECT_LT(lowest.colour.blue, fill.blue);

    // The outline, a shade darker: round the caps and along the thinner middle.
    int arcs = 0, edges = 0;
    for (const Stroke &k : s) {
        if (k.kind == Kind::Box)
            continue;
        EXPECT_EQ(k.colour, darkened(fill, 220));
        arcs += k.kind == Kind::Arc;
        edges += k.kind == Kind::Line && k.y1 == k.y2 && k.x2 - k.x1 > w / 2;
    }
    EXPECT_EQ(arcs, 8);
    EXPECT_EQ(edges, 2);
}

TEST(ResistorDrawing, BandsLeadsAndBoxes)
{
    const Rgb red{255, 0, 0};
    for (ResistorPiece piece : {ResistorPiece::Band, ResistorPiece::Lead}) {
        const drawing::Strokes s = resistorPiece(piece, 240, 720, red);
        const std::map<double, Row> rows = rowsOf(s);
        EXPECT_EQ(rows.size(), s.size()); // rows only, one span each
        EXPECT_EQ(rows.size(), 48u);
        for (const auto &[top, row] : rows)
            EXPECT_EQ(row.spans[0], std::make_pair(7.5, 232.5));
        EXPECT_EQ(rows.lower_bound(360)->second.colour, red);
    }
    const drawing::Strokes box = resistorPiece(ResistorPiece::Box, 300, 900, red);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0], drawing::box(7.5, 7.5, 292.5, 892.5, drawing::kBlack, red));
    // Too small to leave anything inside its clear edge: nothing.
    EXPECT_TRUE(resistorPiece(ResistorPiece::Body, 15, 900, red).empty());
    EXPECT_TRUE(resistorPiece(ResistorPiece::Band, 240, std::nan(""), red).empty());
}

TEST(ResistorDrawing, LightenedAndDarkenedByValue)
{
    const struct {
        Rgb colour;
        int percent;
        Rgb lighter, darker;
    } cases[] = {
        // Past full brightness the colour whitens instead.
        {{255, 255, 128}, 135, {255, 255, 217}, {189, 189, 95}},
        {{255, 255, 128}, 165, {255, 255, 255}, {155, 155, 78}},
        {{176, 64, 0}, 150, {255, 98, 9}, {117, 43, 0}},
        {{192, 192, 192}, 220, {255, 255, 255}, {87, 87, 87}},
        {{0, 0, 0}, 135, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(lightened(c.colour, c.percent), c.lighter) << c.percent;
        EXPECT_EQ(darkened(c.colour, c.percent), c.darker) << c.percent;
    }
    // Below 100 percent each turns into the other.
    EXPECT_EQ(lightened({255, 255, 128}, 50), darkened({255, 255, 128}, 200));
    EXPECT_EQ(darkened({176, 64, 0}, 80), lightened({176, 64, 0}, 125));
}
