#pragma once
// Reading typed numbers and writing numbers as text, one rule for the whole
// program. Numbers are always written with "." as the decimal point and ","
// between groups of three, whatever the locale, so that whatever the program
// writes into a box it can read back.
//
// Infinite and undefined values are written as "Infinity", "-Infinity" and
// "Undefined" by every writer here; Val reads none of those words back as a
// number (they hold no digit), so a caller that reads back a box it wrote
// must check std::isfinite before it writes.

#include <QDateTime>
#include <QString>
#include <functional>

namespace Module1 {

// The text for a value that is not finite ("Infinity", "-Infinity", "Undefined").
QString NonFiniteText(double x);

// Reads the longest leading number of a typed text (spaces, tabs and line
// feeds removed first). Never fails: text without a number reads as 0.
// "&H" and "&O" integers: up to 4 hex (6 octal) digits read as a signed
// 16-bit value, more as a signed 32-bit value; beyond 32 bits the text holds
// no readable number and reads as 0. Decimal overflow reads as +-infinity.
double Val(const QString &text);

// Writes x with a format mask ("##0.000", "###,###,###,##0", " ##0.0 mm",
// "Scientific", "ddddd ttttt").
QString Format(double x, const QString &mask);

// The number-to-text conversion: at most 15 significant digits, no trailing
// zeros, a leading space when not negative, no zero before the point.
QString Str(double x);

// Rounds x to three significant figures in place and returns its text.
// A non-finite x is left unchanged and its text returned.
QString SigFig3(double &x);
// Replaces x by its whole part cut to two significant figures and returns its text.
QString SigFig2(double &x);

// Arc cosine and arc sine in radians. Exact limits at +-1; a value past +-1
// by rounding only (within 1e-12) is taken as +-1; anything further out, or
// an undefined x, gives NaN so that the caller shows its own message.
double ArcCos(double x);
double ArcSin(double x);

QString FormatTenths(double x);     // "##0.0"
QString FormatInchUpTo3(double x);  // "##0.###" + " inch"
QString FormatInch4(double x);      // "##0.0000" + " inch"
QString FormatMm3(double x);        // "##0.000" + " mm"
QString FormatMmUpTo2(double x);    // "##0.##" + " mm"
QString FormatMmWithInch(double x); // "##0.0## mm" + "  ##0.0### inch" + CR LF

// The clock used by the "ddddd ttttt" mask; tests replace it.
void SetClock(std::function<QDateTime()> clock);

} // namespace Module1
