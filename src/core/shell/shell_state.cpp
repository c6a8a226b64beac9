#include "core/shell/shell_state.h"

namespace Module1
{

ShellState &Shell()
{
    static ShellState state;
    return state;
}

void resetShell()
{
    Shell() = ShellState{};
}

void setSignCharacters()
{
    ShellState &s = Shell();
    s.MicroSign = QString(QChar(0xB5));
    s.SquareSign = QString(QChar(0xB2));
    s.CubeSign = QString(QChar(0xB3));
    s.DegreeSign = QString(QChar(0xB0));
    s.AngstromSign = QString(QChar(0xC5));
}

} // namespace Module1
