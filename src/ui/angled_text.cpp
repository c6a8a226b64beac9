#include "ui/angled_text.h"

#include "core/shell/checked.h"
#include "ui/form.h"

namespace Module1
{

void DrawAngledText(ui::Form &target, double x, double y, int size, int angle,
                    const QString &fontName, const QString &text)
{
    const auto px = toInt32(x, Rounding::HalfEven);
    const auto py = toInt32(y, Rounding::HalfEven);
    if (!px || !py)
        return;
    target.canvas().angledText(*px, *py, size, angle, fontName, text);
}

} // namespace Module1
