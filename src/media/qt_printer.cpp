// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/qt_printer.h"

#include "platform/printed_page.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform
{

bool QtPrinter::print(const QImage &image, const QString &jobName)
{
    if (image.isNull())
        return false;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(jobName);
    const bool drawn = drawOnPage(printer, printer.resolution(), image);
    return drawn && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

} // namespace platform
