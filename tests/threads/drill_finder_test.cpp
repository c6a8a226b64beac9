#include "threads/drill_finder.h"
#include "threads/drill_sizes.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(DrillFinder, SizeOfAPickedDrill)
{
    const struct {
        const char *entry, *text;
    } cases[] = {
        {"   0.0     0.000000", "0.0 mm\r\n0.0 inch"},
        {"  6.80 mm  0.267717", "6.8 mm\r\n0.2677 inch"}, // from the millimetres
        {"  0.35 mm  0.013780", "0.35 mm\r\n0.0138 inch"},
        {"Letter A   0.234000", "5.944 mm\r\n0.234 inch"},
        {"1/8 inch   0.125000", "3.175 mm\r\n0.125 inch"},
        {"    No.80  0.013500", "0.343 mm\r\n0.0135 inch"},
        {"N/A        9.999999", "254.0 mm\r\n10.0 inch"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DrillSizeText(QString::fromLatin1(c.entry)), QString::fromLatin1(c.text))
            << c.entry;
}

TEST(DrillFinder, WantedSize)
{
    // Millimetres are cut, not rounded, to six decimals of an inch.
    EXPECT_EQ(WantedDrillInch(QStringLiteral("6.8"), true), 0.267716);
    EXPECT_EQ(WantedDrillInch(QStringLiteral("6"), true), 0.23622);
    EXPECT_EQ(WantedDrillInch(QStringLiteral("-6"), true), 0.23622);
    EXPECT_EQ(WantedDrillInch(QStringLiteral("6,8"), true), 0.23622);
    EXPECT_EQ(WantedDrillInch(QStringLiteral("0.2677165"), false), 0.2677165);
    EXPECT_EQ(WantedDrillInch(QString(), true), 0.0);
    EXPECT_EQ(WantedDrillInch(QStringLiteral("abc"), false), 0.0);
    // One inch and more is one inch, however large (and past 32 bits once
    // converted to millionths).
    for (const char *big : {"25.4", "30", "100000", "1e308", "1e400", "-1e400"})
        EXPECT_EQ(WantedDrillInch(QString::fromLatin1(big), true), 1.0) << big;
    EXPECT_EQ(WantedDrillInch(QStringLiteral("1.5"), false), 1.0);
}

TEST(DrillFinder, NearestDrills)
{
    const QStringList list = StandardDrillList();
    const struct {
        double wanted;
        const char *found, *text;
    } cases[] = {
        // 6 mm: equal, with its neighbours 0.05 mm either side.
        {0.23622, "  6.00 mm  0.236220",
         "  6.00 mm  is equal \r\n"
         "15/64 inch is smaller by 0.05 mm  0.0018 inch\r\n"
         "Letter B   is larger by 0.05 mm  0.0018 inch\r\n"},
        // 6.8 mm is cut to 0.267716, below the entry's 0.267717.
        {0.267716, "  6.80 mm  0.267717",
         "  6.80 mm  is larger  by 0.0 mm  0.0 inch\r\n"
         "Letter H   is smaller by 0.04 mm  0.0017 inch\r\n"},
        // One inch: the end of the list is the larger neighbour.
        {1.0, "    1 inch 1.000000",
         "    1 inch is equal \r\n"
         "63/64 inch is smaller by 0.4 mm  0.0156 inch\r\n"
         "N/A        is larger by 228.6 mm  9.0 inch\r\n"},
        // A quarter inch: Letter E has the same diameter and comes after it.
        {0.25, "1/4 inch   0.250000",
         "1/4 inch   is equal \r\n"
         "  6.30 mm  is smaller by 0.05 mm  0.002 inch\r\n"
         "Letter E   is larger by 0.0 mm  0.0 inch\r\n"},
        // Nothing typed: the smallest drill, and the "0.0" entry below it.
        {0.0, "  0.30 mm  0.011811",
         "  0.30 mm  is larger  by 0.3 mm  0.0118 inch\r\n"
         "   0.0     is smaller by 0.0 mm  0.0 inch\r\n"},
    };
    for (const auto &c : cases) {
        const NearestDrills n = FindNearestDrill(list, c.wanted);
        EXPECT_EQ(list.value(n.row), QString::fromLatin1(c.found)) << c.wanted;
        EXPECT_EQ(n.text, QString::fromLatin1(c.text)) << c.wanted;
    }
}
