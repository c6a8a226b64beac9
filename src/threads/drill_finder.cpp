#include "threads/drill_finder.h"

#include "shell/numbers.h"

#include <cmath>

namespace Module1
{

namespace
{
double EntryValue(const QString &entry)
{
    return std::fabs(Val(entry.right(8)));
}
QString EntryName(const QString &entry)
{
    return entry.left(10);
}

QString Difference(double inch)
{
    return Format(inch * 25.4, QStringLiteral("#0.0# mm  ")) +
           Format(inch, QStringLiteral("#0.0### inch")) + QStringLiteral("\r\n");
}
} // namespace

double DrillEntryInch(const QString &entry)
{
    if (entry.mid(7, 2) == QLatin1String("mm"))
        return std::fabs(Val(entry.left(6))) / 25.4;
    return EntryValue(entry);
}

QString DrillSizeText(const QString &entry)
{
    const double size = DrillEntryInch(entry);
    return Format(size * 25.4, QStringLiteral("###0.0##")) + QStringLiteral(" mm\r\n") +
           Format(size, QStringLiteral("###0.0###")) + QStringLiteral(" inch");
}

double WantedDrillInch(const QString &typed, bool millimetres)
{
    double x = std::fabs(Val(typed));
    if (millimetres)
        x = std::trunc(x / 25.4 * 1000000) / 1000000;
    // Also takes an infinite size (typed "1e400") as one inch.
    if (!(x <= 1))
        x = 1;
    return x;
}

NearestDrills FindNearestDrill(const QStringList &list, double x)
{
    NearestDrills found;
    for (int i = 1; i < list.size(); ++i) {
        const double v = EntryValue(list[i]);
        if (v < x)
            continue;
        found.row = i;
        const QString below = list[i - 1];
        const QString smaller = EntryName(below) + QStringLiteral(" is smaller by ") +
                                Difference(x - EntryValue(below));
        if (v == x) {
            const QString above = list.value(i + 1);
            found.text = EntryName(list[i]) + QStringLiteral(" is equal \r\n") + smaller +
                         EntryName(above) + QStringLiteral(" is larger by ") +
                         Difference(EntryValue(above) - x);
        } else {
            found.text = EntryName(list[i]) + QStringLiteral(" is larger  by ") +
                         Difference(v - x) + smaller;
        }
        return found;
    }
    return found;
}

} // namespace Module1
