#include "shell/numbers.h"

#include <cmath>

namespace Module1 {

QString NonFiniteText(double x)
{
    if (std::isnan(x))
        return QStringLiteral("Undefined");
    return x < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

QString Str(double x)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    if (x == 0)
        return QStringLiteral(" 0");
    // %g with 15 significant digits: exponent form from 1e15 up and below 1e-4.
    QString body = QString::number(std::fabs(x), 'g', 15);
    const qsizetype e = body.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString exp = body.mid(e + 1);
        const QChar sign = exp.at(0);
        QString digits = exp.mid(1);
        while (digits.size() > 2 && digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        body = body.left(e) + QLatin1Char('E') + sign + digits;
    }
    if (body.startsWith(QLatin1String("0.")))
        body.remove(0, 1);
    return (x < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + body;
}

} // namespace Module1
