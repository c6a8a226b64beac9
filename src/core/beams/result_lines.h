#pragma once
// How the beam analyses write their result lines: texts from plain
// literals, and figures rounded to three significant figures for display.

#include "core/shell/numbers.h"

#include <QString>

namespace beams
{

// A line's text from a plain (Latin-1) literal.
inline QString S(const char *text)
{
    return QString::fromLatin1(text);
}

// A figure rounded to three significant figures for display only: the
// value worked with is left as it is.
inline QString shown(double x)
{
    return Module1::SigFig3(x);
}

} // namespace beams
