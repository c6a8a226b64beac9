// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current thread as the thread form leaves it for one size of a series,
// for the tests of what the screwcutting help works from it.

#include "core/threads/current_thread.h"
#include "core/threads/thread_dimensions.h"
#include "core/threads/thread_table.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace testing_support
{

inline Module1::CurrentThreadState threadOf(int series, const char *size)
{
    threads::FillThreadTables1To6();
    threads::FillThreadTables7To12();
    const int row =
        static_cast<int>(threads::threadSizeKeys(series).indexOf(QString::fromLatin1(size))) + 1;
    EXPECT_GT(row, 0) << size;
    const threads::ThreadDimensions d = threads::seriesDimensions(series, row);
    Module1::CurrentThreadState t;
    t.CurrentSeries = static_cast<std::int16_t>(series);
    t.CurrentRow = static_cast<std::int16_t>(row);
    t.CurrentSizeText = QString::fromLatin1(size);
    Module1::takeProfile(t, d);
    return t;
}

} // namespace testing_support
