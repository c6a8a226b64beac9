// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form's image laid on a page, for the printer (in the media module) and
// for a PDF file alike.

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

namespace platform
{

// The form's image at its real size (its client area is measured in 1/1440
// inch at 96 dots per inch), made smaller only when it would not fit the page.
inline bool drawOnPage(QPagedPaintDevice &device, int resolution, const QImage &image)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page = device.pageLayout().paintRectPixels(resolution);
    const double dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    QSizeF target(image.width() / dpr * resolution / 96.0,
                  image.height() / dpr * resolution / 96.0);
    if (target.width() > page.width() || target.height() > page.height())
        target.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, 0), target), image);
    return painter.end();
}

} // namespace platform
