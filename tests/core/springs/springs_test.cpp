// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/numbers.h"
#include "core/springs/springs.h"
#include "support/print_qstring.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace springs;
using drawing::Stroke;
using drawing::Strokes;

namespace
{

constexpr double kPi = std::numbers::pi;
const Sheet kSheet{11400, 8130};

// A picture's dots one by one, in the order they are painted.
struct Dot {
    double x1, y1, radius;
    drawing::Rgb colour;
};
std::vector<Dot> dotsOf(const Strokes &picture)
{
    std::vector<Dot> out;
    for (const Stroke &run : picture)
        if (run.kind == Stroke::Kind::Dots)
            for (const drawing::Point &c : run.centres)
                out.push_back({c.x, c.y, run.x2, run.colour});
    return out;
}

// The number a result line shows after its "= ", grouping removed.
double shown(const QString &text)
{
    QString t = text.mid(text.indexOf(QLatin1Char('=')) + 1);
    t.remove(QLatin1Char(','));
    return Module1::Val(t);
}

// Rounded to three significant figures, for comparing with what is shown.
double threeFigures(double x)
{
    if (x == 0)
        return 0;
    const double e = std::floor(std::log10(std::fabs(x))) - 2;
    return std::round(x / std::pow(10, e)) * std::pow(10, e);
}

void expectNear3(double shownValue, double expected, const char *what)
{
    EXPECT_NEAR(shownValue, threeFigures(expected), std::fabs(expected) * 0.006) << what;
}

const QRegularExpression kRawWords(QStringLiteral("\\b(-?inf|nan|Infinity|Undefined)\\b"),
                                   QRegularExpression::CaseInsensitiveOption);

CoilInput coil(double setDiameter, bool inside = true, double force = 40, double coils = 8,
               int wire = 3, int material = 0)
{
    CoilInput in;
    in.materialRow = coilMaterialRows()[material];
    in.wireRow = wireGaugeRows()[wire];
    in.setInside = inside;
    in.setDiameter = setDiameter;
    in.force = force;
    in.coils = coils;
    return in;
}

QStringList texts(const CoilFigures &r)
{
    return {r.wire,       r.otherDiameter, r.index,         r.rate,    r.stress,
            r.deflection, r.coilFrequency, r.massFrequency, r.messages};
}

LeafInput leaf(double leaves = 3, double width = 5, double thickness = 0.3, double span = 30,
               double force = 10)
{
    return {leafMaterialRows()[0], leaves, width, thickness, span, force, false};
}

DiscInput disc(double outside = 4.75, double inside = 2.36, double height = 0.33,
               double thickness = 0.17, double discs = 4, double force = 30)
{
    return {discMaterialRows()[0], outside, inside, height, thickness, discs, force, false};
}

TorsionInput torsion(double torque = 0.05, double inside = 10, double coils = 4.75)
{
    return {torsionMaterialRows()[0], wireGaugeRows()[5], inside, coils, torque, false};
}

} // namespace

TEST(SpringTables, RowsReadByColumn)
{
    EXPECT_EQ(coilMaterialRows().size(), 8);
    EXPECT_EQ(wireGaugeRows().size(), 17);
    EXPECT_EQ(wireGaugeRows().first(), QStringLiteral("14 SWG  2.032"));
    EXPECT_EQ(wireGaugeRows().last(), QStringLiteral("30 SWG  0.315"));
    EXPECT_EQ(leafMaterialRows().size(), 5);
    EXPECT_EQ(discMaterialRows().size(), 4);
    EXPECT_EQ(torsionMaterialRows().size(), 6);
    // Every wire row: the gauge's diameter in columns 9-13.
    for (const QString &row : wireGaugeRows())
        EXPECT_GT(Module1::Val(row.mid(8, 5)), 0.3) << row.toStdString();
}

// Wahl's curvature correction as tabulated in spring handbooks.
TEST(SpringFactors, WahlAndRateFactorsMatchTheTextbook)
{
    const struct {
        double C, wahl;
    } cases[] = {{4, 1.404}, {5, 1.311}, {6, 1.253}, {8, 1.184}, {10, 1.145}, {12, 1.119}};
    for (const auto &c : cases) {
        EXPECT_NEAR(springs::WahlFactor(c.C), c.wahl, 0.001) << c.C;
        // (2C^2 + C - 1) / (2C^2) = (1 + 1/(2C)) (1 - 1/C) ... worked out another way.
        EXPECT_NEAR(springs::RateFactor(c.C), (2 * c.C - 1) * (c.C + 1) / (2 * c.C * c.C), 1e-12);
    }
    EXPECT_NEAR(springs::RateFactor(1e6), 1.0, 1e-6);
}

TEST(CoilSpring, DefaultsGiveTheKnownFigures)
{
    const CoilFigures r = calculateCoil(coil(10));
    EXPECT_EQ(r.wire, QStringLiteral("Wire Diam.= 1.42 mm"));
    EXPECT_EQ(r.otherDiameter, QStringLiteral("Outside diameter= 12.8 mm"));
    EXPECT_EQ(r.index, QStringLiteral("D/d= 8"));
    EXPECT_TRUE(r.messages.startsWith(QStringLiteral("Ideal D/d. D/d= Mean Coil Diameter/Wire "
                                                     "Diameter\r\nMinimum Number of Active "
                                                     "Coils= 5\r\n")));
    EXPECT_EQ(r.rate, QStringLiteral("Spring Rate= 3.73 N/mm"));
    EXPECT_EQ(r.stress, QStringLiteral("Stress= 44.4% of Stress Limit"));
    EXPECT_EQ(r.deflection, QStringLiteral("Deflection= 10.7 mm"));
    EXPECT_EQ(r.coilFrequency, QStringLiteral("Natural Frequency of Coils= 498.0 Hz"));
    EXPECT_EQ(r.massFrequency,
              QStringLiteral("Natural Frequency of Mass-Spring System if the Axial Force is an "
                             "Attached Mass= 4.81 Hz"));
    EXPECT_TRUE(r.drawable);
}

// Rate G d^4 / (8 D^3 n) with the rate correction, the Wahl-corrected shear
// stress 8 K F D / (pi d^3) and the surge frequency d / (2 pi n D^2)
// sqrt(G / 2 rho), worked here from the handbook formulas.
TEST(CoilSpring, FiguresFollowTheHandbookFormulas)
{
    const struct {
        int material, wire;
        bool inside;
        double set, force, coils;
        double G, S, rho; // N/mm^2, stress factor, kg/mm^3
    } cases[] = {
        {0, 3, true, 10, 40, 8, 83000, 1.32, 7860e-9},
        {1, 0, true, 16, 100, 10, 90000, 1.0, 7860e-9},
        {4, 8, false, 6, 7, 12, 35000, 0.575, 8450e-9},
        {7, 12, false, 4.5, 3, 6, 48260, 0.73, 8200e-9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.material * 100 + c.wire);
        const CoilFigures r =
            calculateCoil(coil(c.set, c.inside, c.force, c.coils, c.wire, c.material));
        const double d = threeFigures(Module1::Val(wireGaugeRows()[c.wire].mid(8)));
        const double D = c.inside ? c.set + d : c.set - d;
        const double C = D / d;
        const double correction = 1 + 1 / (2 * C) - 1 / (2 * C * C);
        const double k = correction * c.G * std::pow(d, 4) / (8 * std::pow(D, 3) * c.coils);
        expectNear3(shown(r.rate), k, "rate");
        expectNear3(shown(r.deflection), c.force / threeFigures(k), "deflection");
        const double wahl = (4 * C - 1) / (4 * C - 4) + 0.615 / C;
        const double tau = 8 * wahl * c.force * D / (kPi * d * d * d);
        const double limit = (5.4 / d + 115) * 6.9 * c.S;
        expectNear3(shown(r.stress), tau / limit * 100, "stress");
        const double surge = d / (2 * kPi * c.coils * D * D) * std::sqrt(1000 * c.G / 2 / c.rho);
        expectNear3(shown(r.coilFrequency), surge, "surge");
        const double mass = std::sqrt(threeFigures(k) * 9810 / c.force) / (2 * kPi);
        expectNear3(shown(r.massFrequency), mass, "mass-spring");
    }
}

TEST(CoilSpring, CountsAndForcesTakeTheirDefaults)
{
    // Three active coils (or none) are worked as five.
    EXPECT_EQ(texts(calculateCoil(coil(10, true, 40, 3))),
              texts(calculateCoil(coil(10, true, 40, 5))));
    EXPECT_EQ(texts(calculateCoil(coil(10, true, 40, 0))),
              texts(calculateCoil(coil(10, true, 40, 5))));
    // No force is worked as 20 N, and the messages say so first.
    const CoilFigures none = calculateCoil(coil(10, true, 0));
    const CoilFigures twenty = calculateCoil(coil(10, true, 20));
    QStringList figures = texts(none);
    figures.removeLast(); // the messages
    QStringList expected = texts(twenty);
    expected.removeLast();
    EXPECT_EQ(figures, expected);
    EXPECT_EQ(none.messages,
              QStringLiteral("No force given: worked for 20 N.\r\n") + twenty.messages);
    EXPECT_FALSE(twenty.messages.contains(QStringLiteral("No force")));
    CoilInput inch = coil(0.4, true, 0);
    inch.inch = true;
    EXPECT_TRUE(calculateCoil(inch).messages.startsWith(
        QStringLiteral("No force given: worked for 4.5 lb (20 N).\r\nIdeal D/d. ")));
    // Said also when the spring gives no figures.
    EXPECT_TRUE(
        calculateCoil(coil(2, false, 0))
            .messages.startsWith(QStringLiteral("No force given: worked for 20 N.\r\nD/d "
                                                "must be in range 3 to 20\r\nThe outside")));
    EXPECT_EQ(texts(calculateCoil(coil(-10, true, -40, -8))), texts(calculateCoil(coil(10))));
    // No diameter is a set diameter of 2 mm.
    EXPECT_EQ(texts(calculateCoil(coil(0))), texts(calculateCoil(coil(2))));
}

TEST(CoilSpring, IndexShownAndItsMessage)
{
    const double d = 1.42;
    const struct {
        double index;
        const char *shown, *message;
    } cases[] = {
        {25, "D/d= 25", "D/d must be in range 3 to 20\r\n"},
        {10.6, "D/d= 11", "Acceptable D/d. "},
        {9.6, "D/d= 9", "Ideal D/d. "},
        {6, "D/d= 6", "Acceptable D/d. "},
        {4.2, "D/d= 4", "D/d value not ideal. "},
        {2.5, "D/d= 2", "D/d must be in range 3 to 20\r\n"},
    };
    for (const auto &c : cases) {
        // Inside diameter = D - d, with D = index x d.
        const CoilFigures r = calculateCoil(coil(c.index * d - d));
        EXPECT_EQ(r.index, QLatin1String(c.shown)) << c.index;
        EXPECT_TRUE(r.messages.startsWith(QLatin1String(c.message))) << r.messages.toStdString();
        // Still a rate and a deflection, however poor the index.
        EXPECT_GT(shown(r.rate), 0) << c.index;
        EXPECT_GT(shown(r.deflection), 0) << c.index;
        EXPECT_TRUE(r.drawable);
    }
}

TEST(CoilSpring, InchPoundReadsAndShowsConverted)
{
    CoilInput in = coil(0.4, true, 4.5, 8);
    in.inch = true;
    const CoilFigures r = calculateCoil(in);
    // 4.5 lb is 20.016 N, worked as it is.
    CoilInput metric = coil(0.4 * 25.4, true, 4.5 * 4.448, 8);
    const CoilFigures m = calculateCoil(metric);
    EXPECT_EQ(r.wire, QStringLiteral("Wire Diam.= 0.056 in"));
    EXPECT_TRUE(r.otherDiameter.startsWith(QStringLiteral("Outside diameter= ")));
    EXPECT_TRUE(r.otherDiameter.endsWith(QStringLiteral(" inch")));
    EXPECT_TRUE(r.rate.endsWith(QStringLiteral(" lb/in")));
    EXPECT_TRUE(r.deflection.endsWith(QStringLiteral(" in")));
    // Inch values are not rounded in place: the rate is the exact metric rate converted.
    const double d = 1.422, D = 10.16 + d, C = D / d;
    const double k = springs::RateFactor(C) * 83000 * std::pow(d, 4) / (8 * std::pow(D, 3) * 8);
    expectNear3(shown(r.rate), k * 25.4 / 4.448, "rate lb/in");
    expectNear3(shown(r.deflection), 4.5 * 4.448 / k / 25.4, "deflection in");
    // The same force in newtons gives the same stress.
    EXPECT_NEAR(shown(r.stress), shown(m.stress), 0.2);
}

// A small force is worked as typed, not rounded to whole newtons. The
// figures are worked here from Shigley's Mechanical Engineering Design
// (10th ed., sections 10-1 to 10-3): deflection y = 8 F D^3 N / (d^4 G),
// shear stress 8 K F D / (pi d^3) with Wahl's K = (4C - 1)/(4C - 4) + 0.615/C.
// Piano wire (G = 83 000 N/mm^2), 30 SWG (d = 0.315 mm), 3 mm inside
// (D = 3.315 mm, C = 10.52), 8 coils, 0.4 N:
//   Shigley's rate d^4 G / (8 D^3 N) = 0.3505 N/mm; with the form's rate
//   correction (2C^2 + C - 1)/(2C^2) = 1.0430 it is 0.3656, shown 0.366;
//   deflection 0.4 / 0.366 = 1.09 mm (Shigley's y, 1.141 mm, / 1.0430 = 1.094);
//   stress 1.1372 x 8 x 0.4 x 3.315 / (pi 0.315^3) = 122.9 N/mm^2, against the
//   piano wire's limit (5.4/0.315 + 115) x 6.9 x 1.32 = 1203.6 N/mm^2: 10.2 %;
//   a 0.4 N weight on it: sqrt(0.366 x 9810 / 0.4) / (2 pi) = 15.1 Hz.
TEST(CoilSpring, ASmallForceIsWorkedAsTyped)
{
    const CoilFigures r = calculateCoil(coil(3, true, 0.4, 8, 16));
    EXPECT_EQ(r.wire, QStringLiteral("Wire Diam.= 0.315 mm"));
    EXPECT_EQ(r.rate, QStringLiteral("Spring Rate= 0.366 N/mm"));
    EXPECT_EQ(r.deflection, QStringLiteral("Deflection= 1.09 mm"));
    EXPECT_EQ(r.stress, QStringLiteral("Stress= 10.2% of Stress Limit"));
    EXPECT_TRUE(r.massFrequency.endsWith(QStringLiteral("= 15.1 Hz")));
    EXPECT_FALSE(r.messages.contains(QStringLiteral("No force")));
    ASSERT_TRUE(r.drawable);
    EXPECT_NEAR(r.shape.deflection, 1.09, 0.005);

    // 0.1 lb likewise: 0.4448 N, 1.217 mm (0.0479 in) on the exact rate 0.3656 N/mm.
    CoilInput in = coil(3 / 25.4, true, 0.1, 8, 16);
    in.inch = true;
    const CoilFigures inch = calculateCoil(in);
    EXPECT_EQ(inch.deflection, QStringLiteral("Deflection= 0.0479 in"));
    EXPECT_NEAR(shown(inch.stress), 10.21 * 0.4448 / 0.4, 0.1);
    EXPECT_FALSE(inch.messages.contains(QStringLiteral("No force")));

    // Every figure of the force follows it: 0.4 N and 0.6 N differ.
    EXPECT_NE(calculateCoil(coil(3, true, 0.6, 8, 16)).deflection, r.deflection);
}

TEST(CoilSpring, ImpossibleDiametersGiveANoteAndNoFigures)
{
    // Outside diameters no larger than twice the 1.42 mm wire leave no coil:
    // a negative rate, a division by zero in the Wahl factor, or no hole.
    for (const double outside : {2.0, 1.8, 2.84, 1.0, 1e-300}) {
        SCOPED_TRACE(outside);
        const CoilFigures r = calculateCoil(coil(outside, false));
        EXPECT_FALSE(r.drawable);
        EXPECT_TRUE(r.messages.startsWith(QStringLiteral("D/d must be in range 3 to 20\r\nThe "
                                                         "outside diameter must be more than "
                                                         "twice the wire diameter")));
        EXPECT_EQ(r.rate, QStringLiteral("Spring Rate= -"));
        EXPECT_EQ(r.deflection, QStringLiteral("Deflection= -"));
        EXPECT_EQ(r.massFrequency.right(1), QStringLiteral("-"));
        for (const QString &t : texts(r))
            EXPECT_FALSE(kRawWords.match(t).hasMatch()) << t.toStdString();
    }
    // Just over twice the wire is a (poor) spring; an outside diameter equal
    // to the wire's leaves no mean diameter, which is worked as 10 mm.
    EXPECT_TRUE(calculateCoil(coil(2.9, false)).drawable);
    EXPECT_EQ(calculateCoil(coil(1.42, false)).rate, calculateCoil(coil(10 - 1.42)).rate);
}

TEST(CoilSpring, HugeAndTinyNumbersNeverShowRawValues)
{
    const double huge = 1e308, inf = std::numeric_limits<double>::infinity();
    const CoilInput cases[] = {
        coil(huge),          coil(huge, false), coil(10, true, huge),     coil(10, true, 40, huge),
        coil(10, true, inf), coil(inf),         coil(10, true, 40, 1e10), coil(1e-300)};
    for (const CoilInput &in : cases) {
        const CoilFigures r = calculateCoil(in);
        for (const QString &t : texts(r))
            EXPECT_FALSE(kRawWords.match(t).hasMatch()) << t.toStdString();
        if (r.drawable) {
            const Strokes p = coilPicture(r.shape, 50, kSheet);
            EXPECT_FALSE(p.empty());
        }
    }
}

TEST(LeafSpring, DefaultsGiveTheKnownFigures)
{
    const LeafFigures r = calculateLeaf(leaf());
    EXPECT_EQ(r.deflection, QStringLiteral("Deflection at Centre= 1.25 mm"));
    EXPECT_EQ(r.rate, QStringLiteral("Spring Rate= 8 N/mm"));
    EXPECT_EQ(r.stress, QStringLiteral("Stress= 26.3% of Limit"));
    EXPECT_EQ(r.frequency, QStringLiteral("Natural Frequency of Mass-Spring System if the "
                                          "Applied Force is an Attached Mass= 14.1 Hz"));
    EXPECT_EQ(r.note, leafNote());
    EXPECT_FALSE(r.fewerThanTwo);
}

// A multi-leaf spring of equal strength loaded at the centre: deflection
// 3 F L^3 / (8 n b t^3 E), bending stress 3 F L / (2 n b t^2).
TEST(LeafSpring, FiguresFollowTheHandbookFormulas)
{
    const struct {
        int material;
        double n, b, t, L, F, E, limit;
    } cases[] = {
        {0, 3, 5, 0.3, 30, 10, 29e6 / 145, 184e3 / 145},
        {1, 6, 25, 2, 400, 500, 16e6 / 145, 68e3 / 145},
        {4, 2, 12, 1.5, 100, 4, 1e6 / 145, 20e3 / 145},
    };
    for (const auto &c : cases) {
        LeafInput in = leaf(c.n, c.b, c.t, c.L, c.F);
        in.materialRow = leafMaterialRows()[c.material];
        const LeafFigures r = calculateLeaf(in);
        const double delta = 3 * c.F * std::pow(c.L, 3) / (8 * c.n * c.b * std::pow(c.t, 3) * c.E);
        expectNear3(shown(r.deflection), delta, "deflection");
        expectNear3(shown(r.rate), c.F / delta, "rate");
        const double sigma = 3 * c.F * c.L / (2 * c.n * c.b * c.t * c.t);
        expectNear3(shown(r.stress), sigma / c.limit * 100, "stress");
    }
}

TEST(LeafSpring, FewerThanTwoLeavesAreWorkedAsTwo)
{
    for (const double leaves : {1.0, 0.0, 1.9, -1.0}) {
        const LeafFigures r = calculateLeaf(leaf(leaves));
        EXPECT_TRUE(r.fewerThanTwo) << leaves;
        EXPECT_EQ(r.rate, calculateLeaf(leaf(2)).rate);
    }
    EXPECT_FALSE(calculateLeaf(leaf(2.7)).fewerThanTwo); // the whole part: 2 leaves
    EXPECT_EQ(calculateLeaf(leaf(2.7)).rate, calculateLeaf(leaf(2)).rate);
    EXPECT_EQ(calculateLeaf(leaf(-3)).rate, calculateLeaf(leaf(3)).rate);
}

TEST(LeafSpring, AHugeCountIsWorkedButDrawnOnlyInPart)
{
    const LeafFigures r = calculateLeaf(leaf(1e9));
    ASSERT_TRUE(r.drawable);
    EXPECT_TRUE(r.note.endsWith(QStringLiteral("\r\nThe drawing shows the first 100 leaves.")));
    EXPECT_GT(shown(r.rate), 1e9);
    const Strokes p = leafPicture(r.shape, 25, kSheet);
    // Two eyes and at most the leaves that fit on the form.
    EXPECT_LE(p.size(), std::size_t(102 * 501));
    for (const Stroke &m : p) // dots of radius x2
        EXPECT_LT(m.y1, kSheet.height + m.x2 + 1);
}

TEST(LeafSpring, OutOfRangeNumbersGiveANote)
{
    for (const LeafInput &in : {leaf(3, 5, 1e-200), leaf(3, 5, 0.3, 1e308), leaf(3, 1e-320),
                                leaf(std::numeric_limits<double>::infinity())}) {
        const LeafFigures r = calculateLeaf(in);
        EXPECT_FALSE(r.drawable);
        EXPECT_EQ(r.rate, QStringLiteral("Spring Rate= -"));
        EXPECT_TRUE(r.note.contains(QStringLiteral("out of range")));
        for (const QString &t : {r.rate, r.deflection, r.stress, r.frequency, r.note})
            EXPECT_FALSE(kRawWords.match(t).hasMatch()) << t.toStdString();
    }
}

TEST(DiscSpring, DefaultsGiveTheKnownFigures)
{
    const DiscFigures r = calculateDisc(disc());
    EXPECT_EQ(r.perDisc, QStringLiteral("Deflection per Disc= 0.0869 mm"));
    EXPECT_EQ(r.total, QStringLiteral("Total Deflection= 0.348 mm"));
    EXPECT_EQ(r.rate, QStringLiteral("Spring Rate= 86.3 N/mm"));
    EXPECT_EQ(r.stress, QStringLiteral("Stress= 34.4% of limit"));
    EXPECT_EQ(r.frequency, QStringLiteral("Natural Frequency of Mass-Spring System if the Applied "
                                          "Force is an Attached Mass= 26.7 Hz"));
    EXPECT_EQ(r.messages, QString());
}

// Almen and Laszlo: F = 4 E / (1 - mu^2) t^4 / (K1 De^2) (s/t) ((h0/t - s/t)(h0/t - s/2t) + 1),
// K1 = (1/pi) ((d-1)/d)^2 / ((d+1)/(d-1) - 2/ln d) with d = De/Di. The
// deflection shown must give back the force.
TEST(DiscSpring, DeflectionGivesBackTheForce)
{
    const struct {
        int material;
        double De, Di, Hf, t, N, F, E, mu;
    } cases[] = {
        {0, 4.75, 2.36, 0.33, 0.17, 4, 30, 29e6 / 145, 0.25},
        {0, 40, 20.4, 2.2, 1.5, 1, 1400, 29e6 / 145, 0.25}, // short of flat (1836 N)
        {2, 25, 12.2, 1.6, 0.9, 6, 500, 18e6 / 145, 0.34},
    };
    for (const auto &c : cases) {
        DiscInput in = disc(c.De, c.Di, c.Hf, c.t, c.N, c.F);
        in.materialRow = discMaterialRows()[c.material];
        const DiscFigures r = calculateDisc(in);
        ASSERT_TRUE(r.drawable) << c.De;
        EXPECT_EQ(r.messages, QString()) << r.messages.toStdString();
        const double s = shown(r.perDisc);
        const double ratio = c.De / c.Di, h0 = c.Hf - c.t;
        const double K1 = 1 / kPi * std::pow((ratio - 1) / ratio, 2) /
                          ((ratio + 1) / (ratio - 1) - 2 / std::log(ratio));
        const double force = 4 * c.E / (1 - c.mu * c.mu) * std::pow(c.t, 4) / (K1 * c.De * c.De) *
                             (s / c.t) * ((h0 / c.t - s / c.t) * (h0 / c.t - s / (2 * c.t)) + 1);
        EXPECT_NEAR(force, c.F, c.F * 0.01) << c.De;
        expectNear3(shown(r.total), s * c.N, "total");
        expectNear3(shown(r.rate), c.F / (s * c.N), "rate");
    }
}

// The default stack (spring steel, E = 200 000 N/mm^2, mu = 0.25, 4.75/2.36 mm,
// 0.33 mm high, 0.17 mm thick) by Almen and Laszlo as above: K1 = 0.6969,
// and at s = h0 = 0.16 mm the force is 4 E t^3 h0 / ((1 - mu^2) K1 De^2)
// = 42.7 N. 40 N bends each disc 0.142 mm, short of flat; 45 N would take
// it to 0.176 mm, past flat, which a stack cannot do: it goes solid.
TEST(DiscSpring, PressedPastFlatIsSaid)
{
    const DiscFigures short_ = calculateDisc(disc(4.75, 2.36, 0.33, 0.17, 4, 40));
    EXPECT_EQ(short_.perDisc, QStringLiteral("Deflection per Disc= 0.142 mm"));
    EXPECT_EQ(short_.messages, QString());

    const DiscFigures past = calculateDisc(disc(4.75, 2.36, 0.33, 0.17, 4, 45));
    EXPECT_EQ(past.perDisc, QStringLiteral("Deflection per Disc= 0.176 mm"));
    EXPECT_EQ(past.messages,
              QStringLiteral("Pressed past flat: the force is more than the 42.7 N that holds "
                             "each disc flat (cone height 0.16 mm). A stack goes solid when its "
                             "discs are flat, so it cannot deflect as far as shown."));
    EXPECT_TRUE(past.drawable);

    // In inch units: 42.66 N is 9.59 lb, 0.16 mm is 0.0063 in.
    DiscInput in = disc(4.75 / 25.4, 2.36 / 25.4, 0.33 / 25.4, 0.17 / 25.4, 4, 45 / 4.448);
    in.inch = true;
    EXPECT_TRUE(calculateDisc(in).messages.startsWith(
        QStringLiteral("Pressed past flat: the force is more than the 9.59 lb that holds each "
                       "disc flat (cone height 0.0063 in).")))
        << calculateDisc(in).messages.toStdString();

    // A disc as high as it is thick is flat already: any force is past flat.
    const DiscFigures flat = calculateDisc(disc(4.75, 2.36, 0.17, 0.17, 4, 30));
    EXPECT_TRUE(flat.messages.startsWith(QStringLiteral(
        "Pressed past flat: with the height equal to the thickness the discs are flat already")))
        << flat.messages.toStdString();
}

TEST(DiscSpring, AHeightBelowTheThicknessIsNoDisc)
{
    for (const DiscInput &in : {disc(4.75, 2.36, 0.1, 0.17), disc(4.75, 2.36, 0.169, 0.17)}) {
        const DiscFigures r = calculateDisc(in);
        EXPECT_FALSE(r.drawable);
        EXPECT_EQ(r.messages,
                  QStringLiteral("The height must be at least the thickness: it is the free "
                                 "height of one disc, thickness included. No figures are given. "
                                 "The drawing shows the last spring that could be calculated."));
        for (const QString &t : {r.perDisc, r.total, r.rate, r.stress})
            EXPECT_TRUE(t.endsWith(QStringLiteral("= -"))) << t.toStdString();
    }
}

TEST(DiscSpring, AForceIsWorkedAsTypedAndNoneIsSaid)
{
    // Half a newton is not rounded away: F = 0.5 N on the default stack gives
    // back 0.5 N from the relation, and differs from 1 N.
    const DiscFigures half = calculateDisc(disc(4.75, 2.36, 0.33, 0.17, 4, 0.5));
    EXPECT_EQ(half.messages, QString());
    EXPECT_NE(half.perDisc, calculateDisc(disc(4.75, 2.36, 0.33, 0.17, 4, 1)).perDisc);
    EXPECT_NE(half.perDisc, calculateDisc(disc(4.75, 2.36, 0.33, 0.17, 4, 0)).perDisc);
    // A small force meets the rate at no load, 4 E t^3 / ((1 - mu^2) K1 De^2)
    // (h0^2/t^2 + 1) / N = 266.6 x 1.886 / 4 = 125.7 N/mm, a little less as the
    // discs soften: 125 N/mm at 0.5 N.
    EXPECT_NEAR(shown(half.rate), 125.2, 1.0);

    const DiscFigures none = calculateDisc(disc(4.75, 2.36, 0.33, 0.17, 4, 0));
    EXPECT_EQ(none.perDisc, calculateDisc(disc(4.75, 2.36, 0.33, 0.17, 4, 5)).perDisc);
    EXPECT_EQ(none.messages, QStringLiteral("No force given: worked for 5 N."));
    DiscInput in = disc(4.75 / 25.4, 2.36 / 25.4, 0.33 / 25.4, 0.17 / 25.4, 4, 0);
    in.inch = true;
    EXPECT_EQ(calculateDisc(in).messages,
              QStringLiteral("No force given: worked for 1.12 lb (5 N)."));
}

TEST(DiscSpring, DiametersThatMakeNoDiscGiveTheMessage)
{
    for (const DiscInput &in : {disc(2.36, 2.36), disc(2, 2.36), disc(2.3600001, 2.36)}) {
        const DiscFigures r = calculateDisc(in);
        EXPECT_FALSE(r.drawable);
        EXPECT_TRUE(r.messages.startsWith(QStringLiteral("Error calculating deflection")));
        EXPECT_EQ(r.rate, QStringLiteral("Spring Rate= -"));
        for (const QString &t : {r.perDisc, r.total, r.rate, r.stress, r.frequency, r.messages})
            EXPECT_FALSE(kRawWords.match(t).hasMatch()) << t.toStdString();
    }
}

TEST(DiscSpring, DefaultsAndHostileNumbers)
{
    // Every box empty: 20/10 mm, 5 mm high, 0.5 mm thick, one disc, 5 N.
    EXPECT_EQ(calculateDisc(disc(0, 0, 0, 0, 0, 0)).perDisc,
              calculateDisc(disc(20, 10, 5, 0.5, 1, 5)).perDisc);
    const double inf = std::numeric_limits<double>::infinity();
    for (const DiscInput &in :
         {disc(4.75, 2.36, 0.1, 0.17), disc(4.75, 2.36, 0.33, 0.17, 4, 1e10),
          disc(4.75, 2.36, 0.33, 0.17, inf), disc(1e308, 1), disc(4.75, 2.36, 1e308)}) {
        const DiscFigures r = calculateDisc(in);
        for (const QString &t : {r.perDisc, r.total, r.rate, r.stress, r.frequency, r.messages})
            EXPECT_FALSE(kRawWords.match(t).hasMatch()) << t.toStdString();
        if (r.drawable) {
            EXPECT_LE(discPicture(r.shape, 30, kSheet).size(),
                      std::size_t(kMostDiscsDrawn * 1004 + 1));
        }
    }
}

TEST(DiscSpring, AHugeStackIsWorkedButDrawnOnlyInPart)
{
    const DiscFigures r = calculateDisc(disc(4.75, 2.36, 0.33, 0.17, 1e9));
    ASSERT_TRUE(r.drawable);
    EXPECT_EQ(r.messages, QStringLiteral("The drawing shows the first 50 discs."));
    EXPECT_EQ(r.perDisc, calculateDisc(disc()).perDisc);
    // A flat stack (no cone height) keeps every disc on the form: still 50 at most.
    const DiscFigures flat = calculateDisc(disc(4.75, 2.36, 0.17, 0.17, 1e9));
    if (flat.drawable) {
        EXPECT_LE(discPicture(flat.shape, 30, kSheet).size(), std::size_t(50 * 1004 + 1));
    }
}

TEST(TorsionSpring, DefaultsGiveTheKnownFigures)
{
    const TorsionFigures r = calculateTorsion(torsion());
    EXPECT_EQ(r.wire, QStringLiteral("Wire Diam.= 1.02 mm"));
    // Mean diameter 10 + 1.016 (Shigley's Mechanical Engineering Design,
    // 10th ed., 10-12: D = inside diameter + d).
    EXPECT_EQ(r.angle, QStringLiteral("Angular Deflection= 43 degress"));
    EXPECT_EQ(r.stress, QStringLiteral("Stress= 53.6% of limit"));
    EXPECT_TRUE(r.note.isEmpty());
}

// Angular deflection of a torsion coil: 64 M D n / (E d^4) radians; bending
// stress 32 M / (pi d^3).
TEST(TorsionSpring, FiguresFollowTheHandbookFormulas)
{
    const struct {
        int material, wire;
        double torque, inside, coils, E, limit;
    } cases[] = {
        {0, 5, 0.05, 10, 4.75, 206000, 896},
        {3, 0, 0.2, 12, 6, 102000, 172},
        {5, 10, 0.01, 5, 3.5, 214000, 275},
    };
    for (const auto &c : cases) {
        TorsionInput in = torsion(c.torque, c.inside, c.coils);
        in.materialRow = torsionMaterialRows()[c.material];
        in.wireRow = wireGaugeRows()[c.wire];
        const TorsionFigures r = calculateTorsion(in);
        const double exact = Module1::Val(wireGaugeRows()[c.wire].mid(8));
        const double d = threeFigures(exact), D = c.inside + exact, M = c.torque * 1000;
        const double degrees = 64 * M * D * c.coils / (c.E * std::pow(d, 4)) * 180 / kPi;
        ASSERT_LT(degrees, 359);
        EXPECT_NEAR(shown(r.angle), degrees, degrees * 0.006) << c.material;
        expectNear3(shown(r.stress), 32 * M / (kPi * d * d * d) / c.limit * 100, "stress");
    }
}

TEST(TorsionSpring, MoreThanATurnIsShownInTurns)
{
    // The torque that turns the default spring by 750 degrees.
    const double D = 10 + 1.016, d = 1.02;
    const double torque = 750 * 206000 * std::pow(d, 4) / (3665 * D * 4.75) / 1000;
    EXPECT_EQ(calculateTorsion(torsion(torque)).angle,
              QStringLiteral("Angular Deflection= 2 turns, plus 30 degrees"));
    // A huge torque: the whole turns written out, never a raw value.
    const TorsionFigures r = calculateTorsion(torsion(1e250));
    EXPECT_TRUE(r.angle.contains(QStringLiteral(" turns, plus "))) << r.angle.toStdString();
    EXPECT_FALSE(kRawWords.match(r.angle).hasMatch());
    const double inf = std::numeric_limits<double>::infinity();
    for (const TorsionInput &in :
         {torsion(1e300), torsion(0.05, 1e308), torsion(0.05, 10, 1e308), torsion(0.05, 10, inf)}) {
        const TorsionFigures t = calculateTorsion(in);
        EXPECT_FALSE(t.drawable);
        EXPECT_EQ(t.angle, QStringLiteral("Angular Deflection= -"));
        EXPECT_FALSE(t.note.isEmpty());
    }
}

TEST(SpringPictures, CoilSpringsSwingThroughTheirDeflection)
{
    const CoilFigures r = calculateCoil(coil(10));
    ASSERT_TRUE(r.drawable);
    const auto topOf = [](const Strokes &p, double fromX, double toX) {
        double top = 1e9;
        for (const Dot &m : dotsOf(p))
            if (m.x1 > fromX && m.x1 < toX)
                top = std::min(top, m.y1);
        return top;
    };
    const Strokes rest = coilPicture(r.shape, 0, kSheet);
    const Strokes full = coilPicture(r.shape, 50, kSheet);
    // The scale: a / (3.2 Do) or b / (1.5 n d + deflection) / 2, the smaller.
    const double m = std::min(5700 / (3.2 * 12.8), 4065 / (1.5 * 8 * 1.42 + 10.7) / 2);
    const double swing = std::round(10.7 * m);
    // The compression spring (left) gets shorter by the deflection, the
    // extension spring (right, with its hooks) longer by as much.
    EXPECT_NEAR(topOf(full, 0, 2850) - topOf(rest, 0, 2850), swing, 1.0);
    EXPECT_NEAR(topOf(rest, 2850, 5700) - topOf(full, 2850, 5700), swing, 1.0);
    EXPECT_EQ(dotsOf(coilPicture(r.shape, 100, kSheet)).size(), dotsOf(rest).size());
    // Back of the coils in grey, front in black, flat ends cut by white boxes.
    int grey = 0, black = 0, boxes = 0;
    for (const Dot &d : dotsOf(rest)) {
        grey += d.colour == drawing::Rgb{128, 128, 128};
        black += d.colour == drawing::kBlack;
    }
    for (const Stroke &mk : rest)
        boxes += mk.kind == Stroke::Kind::Box && mk.fill == drawing::kWhite && !mk.outline;
    EXPECT_GT(grey, 400);
    EXPECT_GT(black, 1500);
    EXPECT_EQ(boxes, 2);
}

TEST(SpringPictures, TorsionEndsAndDiscStack)
{
    const TorsionFigures t = calculateTorsion(torsion());
    const std::vector<Dot> p = dotsOf(torsionPicture(t.shape, 50, kSheet));
    EXPECT_EQ(p.size(), std::size_t(5001 + 2 * 101 + 2));
    EXPECT_EQ(p[p.size() - 2].colour, (drawing::Rgb{0, 255, 0}));
    EXPECT_EQ(p.back().colour, (drawing::Rgb{255, 0, 0}));
    EXPECT_EQ(p.front().colour, drawing::kBlack);
    // The free end turns on by the whole deflection at mid-swing: its angle
    // on the coil's axis differs from the resting one by 43 degrees.
    const std::vector<Dot> rest = dotsOf(torsionPicture(t.shape, 0, kSheet));
    const auto endAngle = [](const std::vector<Dot> &pic) {
        // The free leg: its first dot on the coil, its red end.
        const Dot &legStart = pic[101 + 5001], &red = pic.back();
        return std::atan2(red.y1 - legStart.y1, red.x1 - legStart.x1);
    };
    double turned = (endAngle(p) - endAngle(rest)) * 180 / kPi;
    turned = std::fmod(turned + 720, 360);
    EXPECT_NEAR(turned, 43, 1.0);

    const DiscFigures d = calculateDisc(disc());
    const Strokes stack = discPicture(d.shape, 0, kSheet);
    // Four discs of two runs each, and 1 + 2 x 4 contact lines.
    int lines = 0;
    for (const Stroke &m : stack)
        lines += m.kind == Stroke::Kind::Line;
    EXPECT_EQ(dotsOf(stack).size(), std::size_t(4 * 2 * 501));
    EXPECT_EQ(lines, 9);
}

// The torsion coil and the leaf spring's eyes are laid out by turning each
// point on from the last rather than by a cosine and a sine for each: every
// dot still lies where the formulas put it, to a millionth of a unit, over a
// fine and a coarse spring and through the swing.
TEST(SpringPictures, TurnedPointsLieWhereTheFormulasPutThem)
{
    const double a = kSheet.width / 2, b = kSheet.height / 2;
    const auto swing = [](double phase) { return (1 - std::cos(2 * kPi * phase / 100)) / 2; };
    for (const TorsionShape s :
         {TorsionShape{1.422, 11.422, 12.844, 8, 240}, TorsionShape{0.315, 3.315, 3.63, 30, 720}}) {
        const double x0 = std::nearbyint(a / 4), y0 = std::nearbyint(1.1 * b);
        const double p = std::min(std::nearbyint(a / s.outside / 4),
                                  std::nearbyint(a / (s.coils * s.wire * 3.5)));
        for (const double phase : {0.0, 14.0, 50.0}) {
            const std::vector<Dot> pic = dotsOf(torsionPicture(s, phase, kSheet));
            const double total = 2 * kPi * s.coils + s.angle * kPi / 180 * swing(phase);
            for (int k = 0; k <= 5000; ++k) {
                const double G = double(k) / 5000 * total, along = 3 * s.coils * s.wire * k / 5000;
                const Dot &dot = pic[std::size_t(101 + k)];
                ASSERT_NEAR(dot.x1,
                            x0 + s.mean / 2 * std::cos(G) * p + std::nearbyint(along * p * 5 / 7),
                            1e-6)
                    << "coil point " << k << " at phase " << phase;
                ASSERT_NEAR(dot.y1,
                            y0 + s.mean / 2 * std::sin(G) * p + std::nearbyint(along * p / 7), 1e-6)
                    << "coil point " << k << " at phase " << phase;
            }
        }
    }
    const LeafShape leaf{500, 6, 4, 40};
    const double A = a / leaf.span, eye = 2 * leaf.thickness;
    const double x0 = std::nearbyint(a / 1.7) - leaf.span / 2 * A, y0 = std::nearbyint(1.3 * b);
    for (const double phase : {0.0, 30.0, 75.0}) {
        const std::vector<Dot> pic = dotsOf(leafPicture(leaf, phase, kSheet));
        const double turn = 0.7 * 2 * kPi * (1 + std::sin(2 * kPi * phase / 100) / 25);
        for (int side = 0; side < 2; ++side) {
            const double direction = side == 0 ? -1 : 1;
            const double cx = side == 0 ? x0 : x0 + leaf.span * A;
            for (int j = 0; j <= 500; ++j) {
                const double angle = 3 * kPi / 2 + direction * turn * j / 500;
                const Dot &dot = pic[std::size_t(side * 501 + j)];
                ASSERT_NEAR(dot.x1, cx + eye * A * std::cos(angle), 1e-6) << j;
                ASSERT_NEAR(dot.y1, y0 - eye * A * std::sin(angle), 1e-6) << j;
            }
        }
    }
}
