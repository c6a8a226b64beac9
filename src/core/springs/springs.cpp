// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/springs/springs.h"

#include "core/shell/checked.h"
#include "core/shell/numbers.h"
#include "core/shell/units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// The shared module: number reading and formatting.
using namespace Module1;
using namespace springs;

namespace springs
{

double WahlFactor(double C)
{
    return (4 * C - 1) / (4 * C - 4) + 0.615 / C;
}

double RateFactor(double C)
{
    return (2 * C * C + C - 1) / (2 * C * C);
}

} // namespace springs

namespace springs
{

namespace
{

using Module1::SigFig3;
using shell::kMmPerInch;

// Pounds-force are taken as 4.448 N: the figures shown rest on this rounded
// value (4.5 lb is a force of 20.016 N).
constexpr double kNewtonsPerPound = 4.448;
// 2 pi to twelve figures, as the surge frequency is worked.
constexpr double kTwoPiAsWorked = 6.28318530718;
// 1/(2 pi) and 1/pi as the frequencies and the disc factor are worked.
constexpr double kOneOverTwoPi = 0.15915494309188485;
constexpr double kOneOverPi = 0.3183098861837697;
// The leaf tables are in 10^6 lb/in^2 and 1000 lb/in^2, read as N/mm^2 by /145.
constexpr double kPsiPerNewtonPerMm2 = 145;
// Acceleration due to gravity in mm/s^2 for the mass-spring frequency.
constexpr double kGravityMm = 9810;
constexpr double kTwoPi = 2 * shell::kPi;

const QString kCrLf = QStringLiteral("\r\n");

const QString kOutOfRange =
    QStringLiteral("These values are out of range, so no figures are given. The drawing shows "
                   "the last spring that could be calculated.");

// Columns counted from 1; past the end of the row reads "".
double field(const QString &row, int firstColumn, int width)
{
    return Module1::Val(row.mid(firstColumn - 1, width));
}

double wholePart(double x)
{
    return Module1::roundAs(x, Module1::Rounding::WholePart);
}

double rounded(double x)
{
    return Module1::roundHalfEven(x);
}

// caption + the figure to three significant figures + unit; a figure that
// is not finite shows as kNoFigure. The caller's variable is left alone.
QString line(const QString &caption, double value, const QString &unit)
{
    if (!std::isfinite(value))
        return caption + kNoFigure;
    return caption + SigFig3(value) + unit;
}

// The same, rounding the caller's variable in place to the figure shown.
QString lineInPlace(const QString &caption, double &value, const QString &unit)
{
    if (!std::isfinite(value))
        return caption + kNoFigure;
    return caption + SigFig3(value) + unit;
}

// A length in mm shown in the chosen unit: rounded in place in mm, or
// converted for showing in inch.
QString lengthLine(const QString &caption, double &mm, bool inch, const QString &inchUnit)
{
    if (inch)
        return line(caption, mm / kMmPerInch, inchUnit);
    return lineInPlace(caption, mm, QStringLiteral(" mm"));
}

// A rate in N/mm shown in the chosen unit.
QString rateLine(double &k, bool inch)
{
    const QString caption = QStringLiteral("Spring Rate= ");
    if (inch)
        return line(caption, k * kMmPerInch / kNewtonsPerPound, QStringLiteral(" lb/in"));
    return lineInPlace(caption, k, QStringLiteral(" N/mm"));
}

double massFrequency(double k, double force)
{
    return kOneOverTwoPi * std::sqrt(k * kGravityMm / force);
}

// The forces worked when the force box is empty or holds 0, in N.
constexpr double kCoilDefaultForce = 20;
constexpr double kDiscDefaultForce = 5;

// What the messages box says when the default force is worked: in the
// units the user reads, newtons or pounds-force.
QString defaultForceNote(double newtons, bool inch)
{
    if (inch)
        return line(QStringLiteral("No force given: worked for "), newtons / kNewtonsPerPound,
                    QStringLiteral(" lb (%1 N).").arg(newtons));
    return line(QStringLiteral("No force given: worked for "), newtons, QStringLiteral(" N."));
}

const QString kCoilGeneral = QStringLiteral(
    "D/d= Mean Coil Diameter/Wire Diameter\r\nMinimum Number of Active Coils= 5\r\nThe length of "
    "the spring is a design choice, it takes no part in the calculation");

} // namespace

const QStringList &coilMaterialRows()
{
    static const QStringList rows = {
        QStringLiteral("Piano Wire       8.300   1.320  7860"),
        QStringLiteral("Carbon Steel     9.000   1.000  7860"),
        QStringLiteral("18/8 Stainless   6.900   1.030  7930"),
        QStringLiteral("Cr Va Steel      7.932   1.450  7930"),
        QStringLiteral("Brass 70/30      3.500   0.575  8450"),
        QStringLiteral("Phos. Bronze     4.100   0.575  8900"),
        QStringLiteral("Monel            6.500   0.590  8000"),
        QStringLiteral("Beryllium Copper 4.826   0.730  8200"),
    };
    return rows;
}

const QStringList &wireGaugeRows()
{
    static const QStringList rows = {
        QStringLiteral("14 SWG  2.032"), QStringLiteral("15 SWG  1.829"),
        QStringLiteral("16 SWG  1.626"), QStringLiteral("17 SWG  1.422"),
        QStringLiteral("18 SWG  1.219"), QStringLiteral("19 SWG  1.016"),
        QStringLiteral("20 SWG  0.914"), QStringLiteral("21 SWG  0.813"),
        QStringLiteral("22 SWG  0.710"), QStringLiteral("23 SWG  0.610"),
        QStringLiteral("24 SWG  0.560"), QStringLiteral("25 SWG  0.508"),
        QStringLiteral("26 SWG  0.457"), QStringLiteral("27 SWG  0.417"),
        QStringLiteral("28 SWG  0.376"), QStringLiteral("29 SWG  0.345"),
        QStringLiteral("30 SWG  0.315"),
    };
    return rows;
}

const QStringList &leafMaterialRows()
{
    static const QStringList rows = {
        QStringLiteral("Spring Steel      29 184"), QStringLiteral("70/30 Hard Brass  16  68"),
        QStringLiteral("Hard Phos Bronze  18 171"), QStringLiteral("Beryllium Copper  18 196"),
        QStringLiteral("Tufnol             1  20"),
    };
    return rows;
}

const QStringList &discMaterialRows()
{
    static const QStringList rows = {
        QStringLiteral("Spring Steel      29 184 0.25"),
        QStringLiteral("70/30 Hard Brass  16  68 0.35"),
        QStringLiteral("Hard Phos Bronze  18 171 0.34"),
        QStringLiteral("Beryllium Copper  18 196 0.29"),
    };
    return rows;
}

const QStringList &torsionMaterialRows()
{
    static const QStringList rows = {
        QStringLiteral("Piano Wire        206   896"),
        QStringLiteral("Carbon Steel      206   689"),
        QStringLiteral("Stainless Steel   205   689"),
        QStringLiteral("Brass             102   172"),
        QStringLiteral("Phos. Bronze      102   241"),
        QStringLiteral("Monel             214   275"),
    };
    return rows;
}

QString leafNote()
{
    return QStringLiteral("The minimum number of leaves is 2, for Safety, and these are of equal "
                          "length.\r\nThe leaves are made a parabolic shape, and become straight "
                          "under the design force.");
}

// --- Coil ---------------------------------------------------------------------

CoilFigures calculateCoil(const CoilInput &in)
{
    CoilFigures r;
    double n = rounded(std::fabs(in.coils));
    if (n <= 4)
        n = 5;
    // The force as typed, to the last figure.
    double F = in.inch ? std::fabs(in.force) * kNewtonsPerPound : std::fabs(in.force);
    const bool defaultForce = F == 0;
    if (defaultForce)
        F = kCoilDefaultForce;
    double set = in.inch ? std::fabs(in.setDiameter) * kMmPerInch : std::fabs(in.setDiameter);
    if (set == 0)
        set = 2;

    double d = field(in.wireRow, 9, 5);
    r.wire = lengthLine(QStringLiteral("Wire Diam.= "), d, in.inch, QStringLiteral(" in"));

    const double G = field(in.materialRow, 18, 5) * 1e4;
    const double S = field(in.materialRow, 26, 5);
    const double rho = field(in.materialRow, 33, 4) * 1e-9;

    double D = 0, Do = 0, Di = 0;
    if (in.setInside) {
        Di = set;
        D = Di + d;
        Do = Di + 2 * d;
        r.otherDiameter =
            lengthLine(QStringLiteral("Outside diameter= "), Do, in.inch, QStringLiteral(" inch"));
    } else {
        Do = set;
        D = Do - d;
        Di = Do - 2 * d;
        r.otherDiameter =
            lengthLine(QStringLiteral("Inside diameter= "), Di, in.inch, QStringLiteral(" inch"));
    }
    if (D == 0)
        D = 10;
    const double C = D / d;

    // The index shown: rounded above 10, cut off below.
    const double shownC = C > 10 ? wholePart(C + 0.5) : wholePart(C);
    r.index = line(QStringLiteral("D/d= "), shownC, QString());
    const bool outOfIndexRange = shownC < 3 || shownC > 20;
    const QString rangeText = QStringLiteral("D/d must be in range 3 to 20");
    // An empty or zero force box is worked with the default force, and said
    // so first.
    const QString forceNote =
        defaultForce ? defaultForceNote(kCoilDefaultForce, in.inch) + kCrLf : QString();
    QString indexMessage;
    if (outOfIndexRange)
        indexMessage = rangeText + kCrLf + kCoilGeneral;
    else if (shownC >= 7 && shownC <= 9)
        indexMessage = QStringLiteral("Ideal D/d. ") + kCoilGeneral;
    else if (shownC >= 5 && shownC <= 14)
        indexMessage = QStringLiteral("Acceptable D/d. ") + kCoilGeneral;
    else
        indexMessage = QStringLiteral("D/d value not ideal. ") + kCoilGeneral;
    r.messages = forceNote + indexMessage;

    const QString rateCaption = QStringLiteral("Spring Rate= ");
    const QString stressCaption = QStringLiteral("Stress= ");
    const QString deflectionCaption = QStringLiteral("Deflection= ");
    const QString coilCaption = QStringLiteral("Natural Frequency of Coils= ");
    const QString massCaption = QStringLiteral(
        "Natural Frequency of Mass-Spring System if the Axial Force is an Attached Mass= ");
    // No figures, and why, said right under the word on the index.
    const auto noFigures = [&](const QString &why) {
        r.rate = rateCaption + kNoFigure;
        r.stress = stressCaption + kNoFigure;
        r.deflection = deflectionCaption + kNoFigure;
        r.coilFrequency = coilCaption + kNoFigure;
        r.massFrequency = massCaption + kNoFigure;
        r.messages =
            forceNote + (outOfIndexRange ? QString(rangeText + kCrLf + why + kCrLf + kCoilGeneral)
                                         : QString(why + kCrLf + indexMessage));
        r.drawable = false;
        return r;
    };

    // A coil whose mean diameter is no more than the wire's has no hole in
    // the middle: the formulas give a negative rate or divide by zero there.
    if (!(C > 1))
        return noFigures(in.setInside
                             ? kOutOfRange
                             : QStringLiteral("The outside diameter must be more than twice the "
                                              "wire diameter, so no figures are given. The "
                                              "drawing shows the last spring that could be "
                                              "calculated."));

    double k = springs::RateFactor(C) * G * std::pow(d, 4) / (8 * std::pow(D, 3) * n);
    const double K = springs::WahlFactor(C);
    if (!(k > 0) || !std::isfinite(k))
        return noFigures(kOutOfRange);

    r.rate = rateLine(k, in.inch);
    const double stress =
        8 * K * F * D / (shell::kPiTwelveFigures * d * d * d) / ((5.4 / d + 115) * 6.9 * S) * 100;
    r.stress = line(stressCaption, stress, QStringLiteral("% of Stress Limit"));
    double deflection = F / k;
    r.deflection = lengthLine(deflectionCaption, deflection, in.inch, QStringLiteral(" in"));
    const double fc = d / (kTwoPiAsWorked * n * D * D) * std::sqrt(1000 * G / 2 / rho);
    r.coilFrequency = line(coilCaption, fc, QStringLiteral(" Hz"));
    r.massFrequency = line(massCaption, massFrequency(k, F), QStringLiteral(" Hz"));

    if (!Module1::allFinite({deflection, d, D, Do, n}) || !(deflection > 0))
        return noFigures(kOutOfRange);
    r.drawable = true;
    r.shape = {d, D, Do, n, deflection};
    return r;
}

// --- Leaf ---------------------------------------------------------------------

LeafFigures calculateLeaf(const LeafInput &in)
{
    LeafFigures r;
    double n = rounded(wholePart(std::fabs(in.leaves)));
    if (!(n >= 2)) {
        n = 2;
        r.fewerThanTwo = true;
    }
    const double unit = in.inch ? kMmPerInch : 1.0;
    double b = std::fabs(in.width) * unit;
    double t = std::fabs(in.thickness) * unit;
    double L = std::fabs(in.span) * unit;
    double F = std::fabs(in.force) * (in.inch ? kNewtonsPerPound : 1.0);
    if (b == 0)
        b = 1;
    if (t == 0)
        t = 0.05;
    if (L == 0)
        L = 1;
    if (F == 0)
        F = 10;

    const double E = field(in.materialRow, 19, 2) * 1e6 / kPsiPerNewtonPerMm2;
    const double limit = field(in.materialRow, 22, 3) * 1000 / kPsiPerNewtonPerMm2;

    double deflection = 3 * F * L * L * L / (n * 8 * b * t * t * t * E);
    double k = F / deflection;
    const double stress = 3 * F * L / (2 * n * b * t * t);

    r.note = leafNote();
    if (n > kMostLeavesDrawn)
        r.note +=
            kCrLf + QStringLiteral("The drawing shows the first %1 leaves.").arg(kMostLeavesDrawn);
    const bool ok = Module1::allFinite({deflection, k, stress, L, t}) && deflection > 0 && k > 0;
    if (!ok) {
        r.rate = QStringLiteral("Spring Rate= ") + kNoFigure;
        r.deflection = QStringLiteral("Deflection at Centre= ") + kNoFigure;
        r.stress = QStringLiteral("Stress= ") + kNoFigure;
        r.frequency = QStringLiteral("Natural Frequency of Mass-Spring System if the Applied "
                                     "Force is an Attached Mass= ") +
                      kNoFigure;
        r.note += kCrLf + kOutOfRange;
        return r;
    }
    r.rate = rateLine(k, in.inch);
    r.deflection = lengthLine(QStringLiteral("Deflection at Centre= "), deflection, in.inch,
                              QStringLiteral(" in"));
    r.stress = line(QStringLiteral("Stress= "), stress / limit * 100, QStringLiteral("% of Limit"));
    r.frequency = line(QStringLiteral("Natural Frequency of Mass-Spring System if the Applied "
                                      "Force is an Attached Mass= "),
                       massFrequency(k, F), QStringLiteral(" Hz"));
    r.drawable = true;
    r.shape = {L, t, n, deflection};
    return r;
}

// --- Disc ---------------------------------------------------------------------

DiscFigures calculateDisc(const DiscInput &in)
{
    DiscFigures r;
    const double unit = in.inch ? kMmPerInch : 1.0;
    double De = std::fabs(in.outside) * unit;
    double Di = std::fabs(in.inside) * unit;
    double Hf = std::fabs(in.freeHeight) * unit;
    double t = std::fabs(in.thickness) * unit;
    double N = rounded(std::fabs(wholePart(in.discs)));
    // The force as typed, to the last figure.
    double F = std::fabs(in.force) * (in.inch ? kNewtonsPerPound : 1.0);
    const bool defaultForce = F == 0;
    if (De == 0)
        De = 20;
    if (Di == 0)
        Di = 10;
    if (Hf == 0)
        Hf = 5;
    if (t == 0)
        t = 0.5;
    if (N == 0)
        N = 1;
    if (defaultForce)
        F = kDiscDefaultForce;

    const double E = field(in.materialRow, 19, 2) * 1e6 / kPsiPerNewtonPerMm2;
    const double limit = field(in.materialRow, 22, 3) * 1000 / kPsiPerNewtonPerMm2;
    const double mu = field(in.materialRow, 26, 4);

    const QString perDiscCaption = QStringLiteral("Deflection per Disc= ");
    const QString totalCaption = QStringLiteral("Total Deflection= ");
    const QString rateCaption = QStringLiteral("Spring Rate= ");
    const QString stressCaption = QStringLiteral("Stress= ");
    const QString frequencyCaption = QStringLiteral(
        "Natural Frequency of Mass-Spring System if the Applied Force is an Attached Mass= ");
    const QString capNote =
        N > kMostDiscsDrawn
            ? QStringLiteral("The drawing shows the first %1 discs.").arg(kMostDiscsDrawn)
            : QString();
    // An empty or zero force box is worked with the default force, and said
    // so first.
    const QString forceNote =
        defaultForce ? defaultForceNote(kDiscDefaultForce, in.inch) + kCrLf : QString();
    const auto noFigures = [&](const QString &why) {
        r.perDisc = perDiscCaption + kNoFigure;
        r.total = totalCaption + kNoFigure;
        r.rate = rateCaption + kNoFigure;
        r.stress = stressCaption + kNoFigure;
        r.frequency = frequencyCaption + kNoFigure;
        r.messages = forceNote + why;
        r.drawable = false;
        return r;
    };
    const QString error = QStringLiteral("Error calculating deflection");
    const QString errorNote =
        error + kCrLf +
        QStringLiteral("The outside diameter must be larger than the inside diameter. The drawing "
                       "shows the last spring that could be calculated.");

    const double ratio = De / Di;
    const double h0 = Hf - t;
    // Equal or crossed diameters leave no disc: the factors divide by zero.
    if (!(ratio > 1) || !std::isfinite(ratio))
        return noFigures(errorNote);
    const double lnRatio = std::log(ratio);
    const double K1 =
        kOneOverPi * std::pow((ratio - 1) / ratio, 2) / ((ratio + 1) / (ratio - 1) - 2 / lnRatio);
    if (!(K1 > 0) || !std::isfinite(K1))
        return noFigures(errorNote);
    // The free height is the whole height of a disc, its thickness included:
    // below the thickness there is no cone, and no disc.
    if (h0 < 0)
        return noFigures(QStringLiteral(
            "The height must be at least the thickness: it is the free height of one disc, "
            "thickness included. No figures are given. The drawing shows the last spring that "
            "could be calculated."));

    // The deflection of one disc solves s^3 + a2 s^2 + a1 s + a0 = 0.
    const double a2 = -3 * h0;
    const double a1 = 2 * (h0 * h0 + t * t);
    const double a0 = -F * (1 - mu * mu) * K1 * De * De / (2 * E * t);
    const double Q = (a2 * a2 - 3 * a1) / 9;
    const double R = (2 * a2 * a2 * a2 - 9 * a2 * a1 + 27 * a0) / 54;
    double s = 0;
    if (R * R >= Q * Q * Q) {
        const double sign = R > 0 ? 1.0 : (R < 0 ? -1.0 : 0.0);
        const double A =
            -sign * std::pow(std::fabs(R) + std::sqrt(std::max(0.0, R * R - Q * Q * Q)), 1.0 / 3);
        s = A + (A == 0 ? 0.0 : Q / A) - a2 / 3;
    } else {
        // The smallest root: the one reached first as the load rises from zero.
        const double theta = Module1::ArcCos(R / std::sqrt(Q * Q * Q));
        s = -2 * std::sqrt(Q) * std::cos(theta / 3) - a2 / 3;
    }
    if (!std::isfinite(s))
        return noFigures(error + kCrLf + kOutOfRange);

    const double exactS = s;
    const double stiffness = 4 * E * t * t * t * t / ((1 - mu * mu) * K1 * De * De);
    const double back = stiffness * (s / t) * ((h0 / t - s / t) * (h0 / t - s / (2 * t)) + 1);
    const bool reproduced = back >= 0.95 * F && back <= 1.05 * F;

    double k = F / (s * N);
    if (!Module1::allFinite({k, s * N}) || !(k > 0))
        return noFigures((reproduced ? QString() : QString(error + kCrLf)) + kOutOfRange);

    if (in.inch) {
        r.perDisc = line(perDiscCaption, s / kMmPerInch, QStringLiteral(" in"));
        r.total = line(totalCaption, s * N / kMmPerInch, QStringLiteral(" in"));
    } else {
        r.perDisc = lineInPlace(perDiscCaption, s, QStringLiteral(" mm"));
        r.total = line(totalCaption, s * N, QStringLiteral(" mm"));
    }
    r.rate = rateLine(k, in.inch);

    const double K2 = 6 / (shell::kPi * lnRatio) * ((ratio - 1) / lnRatio - 1);
    const double K3 = 3 * (ratio - 1) / (shell::kPi * lnRatio);
    const double sigma = -4 * E * t * exactS / ((1 - mu * mu) * K1 * De * De) *
                         (K2 * (h0 / t - exactS / (2 * t)) - K3);
    r.stress = line(stressCaption, sigma * 100 / limit, QStringLiteral("% of limit"));
    r.frequency = line(frequencyCaption, massFrequency(k, F), QStringLiteral(" Hz"));

    QStringList messages;
    if (defaultForce)
        messages << defaultForceNote(kDiscDefaultForce, in.inch);
    if (!reproduced)
        messages << error;
    // The stack goes solid when its discs are flat: a deflection of one disc
    // beyond its cone height is one the stack cannot make.
    if (exactS > h0) {
        const QString lengthUnit = in.inch ? QStringLiteral(" in") : QStringLiteral(" mm");
        const QString forceUnit = in.inch ? QStringLiteral(" lb") : QStringLiteral(" N");
        if (h0 > 0) {
            const double flatForce = stiffness * h0 / t; // the relation at s = h0
            messages << line(QStringLiteral("Pressed past flat: the force is more than the "),
                             flatForce / (in.inch ? kNewtonsPerPound : 1.0), forceUnit) +
                            line(QStringLiteral(" that holds each disc flat (cone height "),
                                 h0 / unit, lengthUnit) +
                            QStringLiteral("). A stack goes solid when its discs are flat, so it "
                                           "cannot deflect as far as shown.");
        } else {
            messages << QStringLiteral("Pressed past flat: with the height equal to the "
                                       "thickness the discs are flat already, and a stack of "
                                       "flat discs is solid, so it cannot deflect as far as "
                                       "shown.");
        }
    }
    if (!capNote.isEmpty())
        messages << capNote;
    r.messages = messages.join(kCrLf);
    r.drawable = Module1::allFinite({De, Di, Hf, t, N});
    r.shape = {De, Di, Hf, t, N, s};
    return r;
}

// --- Torsion ------------------------------------------------------------------

TorsionFigures calculateTorsion(const TorsionInput &in)
{
    TorsionFigures r;
    const double exactD = field(in.wireRow, 9, 5);
    double Di = std::fabs(in.inside) * (in.inch ? kMmPerInch : 1.0);
    if (Di == 0)
        Di = 1;
    const double T = in.inch ? std::fabs(in.torque) * kMmPerInch * kNewtonsPerPound
                             : std::fabs(in.torque) * 1000;
    // The coil's mean diameter lies a whole wire out from the inside one,
    // and its outside another wire beyond.
    const double Do = Di + 2 * exactD;
    const double D = Di + exactD;
    double d = exactD;
    r.wire = lengthLine(QStringLiteral("Wire Diam.= "), d, in.inch, QStringLiteral(" in"));

    const double E = field(in.materialRow, 19, 3) * 1000;
    const double limit = field(in.materialRow, 25, 3);
    double n = std::fabs(in.coils);
    if (n == 0)
        n = 5;

    double theta = 3665 * T * D * n / (E * std::pow(d, 4));
    const double stress = 32 * T / (shell::kPi * d * d * d);
    const QString angleCaption = QStringLiteral("Angular Deflection= ");
    if (!Module1::allFinite({theta, stress, D, Do, n})) {
        r.angle = angleCaption + kNoFigure;
        r.stress = QStringLiteral("Stress= ") + kNoFigure;
        r.note = kOutOfRange;
        return r;
    }
    if (theta < 360) {
        r.angle = angleCaption + SigFig3(theta) + QStringLiteral(" degress");
    } else {
        // Whole turns are counted exactly; the rest is what is left of the last turn.
        const double turns = wholePart(theta / 360);
        r.angle = angleCaption + Module1::Format(turns, QStringLiteral("###,###,###,##0")) +
                  QStringLiteral(" turns, plus ") +
                  line(QString(), std::fmod(theta, 360), QString()) + QStringLiteral(" degrees");
    }
    r.stress = line(QStringLiteral("Stress= "), stress * 100 / limit, QStringLiteral("% of limit"));
    r.drawable = true;
    r.shape = {d, D, Do, n, theta};
    return r;
}

// --- Pictures -------------------------------------------------------------------

namespace
{

// The inks of the pictures.
constexpr drawing::Rgb kBlack = drawing::kBlack;
constexpr drawing::Rgb kBack{128, 128, 128}; // the back of a coil, behind the wire in front
constexpr drawing::Rgb kHeld{0, 255, 0};     // where a torsion spring is held
constexpr drawing::Rgb kTurned{255, 0, 0};   // and where it is turned

constexpr int kRun = 500; // a run of circles has kRun + 1 of them

class Drawing
{
  public:
    Drawing() { strokes_.reserve(16); }
    void dot(double x, double y, double radius, drawing::Rgb colour)
    {
        if (!Module1::allFinite({x, y, radius}))
            return;
        // Dots of one colour and size in a row make one run: a picture holds
        // thousands of them, made afresh for every frame, and a run keeps
        // each in two numbers.
        if (strokes_.empty() || strokes_.back().kind != drawing::Stroke::Kind::Dots ||
            strokes_.back().colour != colour || strokes_.back().x2 != radius) {
            strokes_.push_back(drawing::dots(radius, colour));
            strokes_.back().centres.reserve(kRun + 1);
        }
        strokes_.back().centres.push_back({x, y});
    }
    void line(double x1, double y1, double x2, double y2)
    {
        if (!Module1::allFinite({x1, y1, x2, y2}))
            return;
        drawing::Stroke l = drawing::line(x1, y1, x2, y2, kBlack);
        l.corners = drawing::Stroke::Corners::Bevelled; // square ends, as a plain pen's
        strokes_.push_back(std::move(l));
    }
    void whiteBox(double x1, double y1, double x2, double y2)
    {
        if (Module1::allFinite({x1, y1, x2, y2}))
            strokes_.push_back(drawing::solidBox(x1, y1, x2, y2, drawing::kWhite));
    }
    drawing::Strokes take() { return std::move(strokes_); }

  private:
    drawing::Strokes strokes_;
};

// The swing of the animation: 0 at phase 0, 1 at phase 50, 0 again at 100.
double swing(double phase)
{
    return (1 - std::cos(kTwoPi * phase / 100)) / 2;
}

// The coil pictures go round at the same angles frame after frame: their
// cosines and sines are worked out once, the helix's again only when the
// number of coils changes (a cosine costs as much as a dozen dots).
struct CoilTurns {
    double coils = std::numeric_limits<double>::quiet_NaN();
    std::array<double, kRun + 1> helixCos{}, helixSin{};
};

const CoilTurns &coilTurns(double n)
{
    thread_local CoilTurns turns;
    if (!(turns.coils == n)) {
        for (int j = 0; j <= kRun; ++j) {
            const double angle = kTwoPi * n * j / kRun;
            turns.helixCos[j] = std::cos(angle);
            turns.helixSin[j] = std::sin(angle);
        }
        turns.coils = n;
    }
    return turns;
}

// The flat half-turns and the hooks (7/8 of a turn; a hook turning the other
// way has the same cosines and its sines negated, to the bit).
struct FixedTurns {
    std::array<double, kRun + 1> halfTurnCos{}, hookCos{}, hookSin{};
};

const FixedTurns &fixedTurns()
{
    static const FixedTurns turns = [] {
        FixedTurns t;
        for (int j = 0; j <= kRun; ++j) {
            t.halfTurnCos[j] = std::cos(shell::kPi * j / kRun);
            const double hookAngle = 7.0 / 8.0 * shell::kPi * j / kRun;
            t.hookCos[j] = std::cos(hookAngle);
            t.hookSin[j] = std::sin(hookAngle);
        }
        return t;
    }();
    return turns;
}

// Calls use(k, cosine, sine) of angleAt(k) for k = 0 to last, angles at even
// steps: worked out afresh every kExact steps and turned on by one step's
// rotation between, several times quicker than a cosine and a sine for
// each and off from them by far less than a millionth of a pixel.
template <typename AngleAt, typename Use>
void turnThrough(int last, const AngleAt &angleAt, const Use &use)
{
    constexpr int kExact = 32;
    const double step = angleAt(1) - angleAt(0);
    const double stepCos = std::cos(step), stepSin = std::sin(step);
    double c = 1, sn = 0;
    for (int k = 0; k <= last; ++k) {
        if (k % kExact == 0) {
            const double angle = angleAt(k);
            c = std::cos(angle);
            sn = std::sin(angle);
        } else {
            const double turnedCos = c * stepCos - sn * stepSin;
            sn = sn * stepCos + c * stepSin;
            c = turnedCos;
        }
        use(k, c, sn);
    }
}

} // namespace

drawing::Strokes coilPicture(const CoilShape &s, double phase, Sheet sheet)
{
    const double a = sheet.width / 2, b = sheet.height / 2;
    const double compressionX = rounded(a / 4);
    const double extensionX = rounded(3 * a / 4);
    const double base = rounded(1.7 * b);
    const double d = s.wire, D = s.mean, n = s.coils, delta = s.deflection;

    double m = a / (3.2 * s.outside);
    const double most = b / (1.5 * n * d + delta) / 2;
    if (m > most)
        m = most;
    const double o = rounded(delta * m * swing(phase));
    const double radius = d / 2 * m;
    const double R = D / 2 * m;

    // Seven rows of circles: the compression spring's helix (back and front
    // share one), its three flat half-turns; the extension spring's helix and
    // two hooks. Rows of one ink in a row make one run of dots.
    Drawing out;
    const CoilTurns &turns = coilTurns(n);
    const auto &helixCos = turns.helixCos, &helixSin = turns.helixSin;
    const auto &halfTurnCos = fixedTurns().halfTurnCos;
    const auto &hookCos = fixedTurns().hookCos, &hookSin = fixedTurns().hookSin;
    // The helix, its back (the sine of the angle negative) or its front.
    const auto helix = [&](double x, double height, bool back) {
        for (int j = 0; j <= kRun; ++j) {
            if ((helixSin[j] < 0) != back)
                continue;
            out.dot(x + R * helixCos[j], base - double(j) / kRun * height, radius,
                    back ? kBack : kBlack);
        }
    };
    // A ground end: a flat half-turn, seen edge-on across the coil diameter.
    const auto halfTurn = [&](double x, double y, drawing::Rgb ink) {
        for (int j = 0; j <= kRun; ++j)
            out.dot(x + R * halfTurnCos[j], y, radius, ink);
    };
    // A hook: 7/8 of a turn of the mean diameter, up (direction 1) or down (-1).
    const auto hook = [&](double x, double y, double direction) {
        for (int j = 0; j <= kRun; ++j)
            out.dot(x + R * hookCos[j], y - R * direction * hookSin[j], radius, kBlack);
    };

    // The compression spring gets shorter, the extension spring longer.
    const double compressed = 0.6 * b - o;
    const double extended = 1.5 * n * d * m + o;
    helix(compressionX, compressed, true);
    halfTurn(compressionX, base, kBack);
    helix(compressionX, compressed, false);
    halfTurn(compressionX, base, kBlack);
    const double top = base - compressed;
    halfTurn(compressionX, top, kBlack);
    const double half = s.outside / 2 * m;
    out.whiteBox(compressionX - half, base, compressionX + half, base + d * m);
    out.whiteBox(compressionX - half, top - d * m, compressionX + half, top);

    helix(extensionX, extended, true);
    helix(extensionX, extended, false);
    hook(extensionX, base - extended, 1);
    hook(extensionX, base, -1);
    return out.take();
}

drawing::Strokes leafPicture(const LeafShape &s, double phase, Sheet sheet)
{
    const double a = sheet.width / 2, b = sheet.height / 2;
    const double L = s.span, t = s.thickness, n = s.leaves;
    const double A = a / L;
    const double centre = rounded(a / 1.7);
    const double y0 = rounded(1.3 * b);
    const double x0 = centre - L / 2 * A;
    const double eye = 2 * t; // eye radius, mm
    const double radius = t / 2 * A;
    const double wave = std::sin(kTwoPi * phase / 100);
    const double v = s.deflection / 2 * (1 + wave) * A;

    const int leaves = int(std::min<double>(n, kMostLeavesDrawn));
    Drawing out;

    // The eyes roll a little as the leaves bend.
    const double turn = 0.7 * kTwoPi * (1 + wave / 25);
    constexpr double kBottom = 4.7123889803850005; // 3 pi / 2, the bottom of an eye
    for (const double direction : {-1.0, 1.0}) {
        const double cx = direction < 0 ? x0 : x0 + L * A;
        const auto angleAt = [&](int j) { return kBottom + direction * turn * j / kRun; };
        turnThrough(kRun, angleAt, [&](int, double c, double sn) {
            out.dot(cx + eye * A * c, y0 - eye * A * sn, radius, kBlack);
        });
    }

    for (int i = 0; i < leaves; ++i) {
        const double level = y0 + i * 40 + (eye + i * t) * A;
        if (level - radius > sheet.height)
            break; // this leaf and every one below it lie under the form
        const double reach = L / (n - 1) * (n - i) / 2;
        for (int j = 0; j <= kRun; ++j) {
            const double along = L * j / kRun;
            if (i >= 2 && !(std::fabs(L / 2 - along) < reach))
                continue;
            const double sag = rounded(v * (1 - 4 / (L * L) * std::pow(along - L / 2, 2)));
            out.dot(x0 + along * A, level + sag, radius, kBlack);
        }
    }
    return out.take();
}

drawing::Strokes discPicture(const DiscShape &s, double phase, Sheet sheet)
{
    const double a = sheet.width / 2, b = sheet.height / 2;
    const double cx = rounded(a / 1.7);
    const double base = rounded(1.7 * b);
    const double De = s.outside, Di = s.inside, Hf = s.freeHeight, t = s.thickness;
    const double q = a / De;
    const double radius = t / 2 * q;
    const double h0 = Hf - t;
    const double O = s.deflection * swing(phase);
    const double pitch = Hf - O; // one disc's height under load, thickness included
    const double rise = h0 - O;
    const double width = (De - Di) / 2;

    const int discs = int(std::min<double>(s.discs, kMostDiscsDrawn));
    Drawing out;

    out.line(cx - De / 2 * q, base + t / 2 * q, cx + De / 2 * q, base + t / 2 * q);
    for (int i = 1; i <= discs; ++i) {
        const double raised = (i - 1) * pitch;
        // Off the top of the form: not drawn.
        const double lowest = base - raised * q + radius;
        const double highest = base - (raised + rise) * q - radius;
        if (std::min(lowest, highest) > sheet.height + radius ||
            std::max(lowest, highest) < -radius)
            continue;
        const bool outerDown = i % 2 == 1;
        const double lower = outerDown ? De / 2 : Di / 2;
        const double inwards = outerDown ? -1.0 : 1.0;
        for (const double side : {-1.0, 1.0}) {
            for (int j = 0; j <= kRun; ++j) {
                const double f = double(j) / kRun;
                out.dot(cx + side * (lower + inwards * width * f) * q,
                        base - (raised + rise * f) * q, radius, kBlack);
            }
        }
        const double outerFace = base + t / 2 * q - wholePart(i / 2.0) * 2 * pitch * q;
        out.line(cx - De / 2 * q, outerFace, cx + De / 2 * q, outerFace);
        const double innerFace =
            base - (pitch - t / 2) * q - wholePart((i - 1) / 2.0) * 2 * pitch * q;
        out.line(cx - Di / 2 * q, innerFace, cx + Di / 2 * q, innerFace);
    }
    return out.take();
}

drawing::Strokes torsionPicture(const TorsionShape &s, double phase, Sheet sheet)
{
    const double a = sheet.width / 2, b = sheet.height / 2;
    const double x0 = rounded(a / 4);
    const double y0 = rounded(1.1 * b);
    const double d = s.wire, D = s.mean, n = s.coils;
    const double p = std::min(rounded(a / s.outside / 4), rounded(a / (n * d * 3.5)));
    const double radius = d / 2 * p;
    constexpr int kCoil = 5000;
    constexpr int kLeg = 100;

    Drawing out;
    // The anchored leg.
    for (int j = 0; j <= kLeg; ++j)
        out.dot(x0 + (D / 4 + D / 4 * j / kLeg) * p, y0, radius, kBlack);
    // The coil, its axis slanting, its free end turning on by up to the full deflection.
    const double turned = s.angle * shell::kPi / 180 * swing(phase);
    const auto angleAt = [&](int k) { return double(k) / kCoil * (kTwoPi * n + turned); };
    const auto axisX = [&](int k) { return rounded(3 * n * d * k / kCoil * p * 5 / 7); };
    const auto axisY = [&](int k) { return rounded(3 * n * d * k / kCoil * p / 7); };
    turnThrough(kCoil, angleAt, [&](int k, double c, double sn) {
        out.dot(x0 + D / 2 * c * p + axisX(k), y0 + D / 2 * sn * p + axisY(k), radius, kBlack);
    });
    // The free leg.
    const double last = angleAt(kCoil);
    const auto onLeg = [&](double r, drawing::Rgb ink) {
        out.dot(x0 + r * std::cos(last) * p + axisX(kCoil),
                y0 + r * std::sin(last) * p + axisY(kCoil), radius, ink);
    };
    for (int j = 0; j <= kLeg; ++j)
        onLeg(D / 2 + D / 4 * j / kLeg, kBlack);
    // The ends: green where the spring is held, red where it is turned.
    out.dot(x0 + D / 4 * p, y0, radius, kHeld);
    onLeg(3 * D / 4, kTurned);
    return out.take();
}

} // namespace springs
