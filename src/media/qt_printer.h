// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's default printer through Qt's printing support.

#include "platform/services.h"

namespace platform
{

class QtPrinter : public Printer
{
  public:
    bool print(const QImage &image, const QString &jobName) override;
};

} // namespace platform
