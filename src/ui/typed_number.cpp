/*
 * Parses the box's trimmed text as a double and returns it only when both bounds allow it;
 * otherwise it leaves the box focused and selected for retyping.
 */
#include "ui/typed_number.h"

#include <QLineEdit>

namespace ui {

std::optional<double> TypedNumberWithin(QLineEdit& box, double minimum, double maximum)
{
    bool ok = false;
    const double typed = box.text().trimmed().toDouble(&ok);
    // Both bounds are inclusive, and a failed parse is refused even when 0 would lie within the
    // range.
    if (ok && typed >= minimum && typed <= maximum)
        return typed;
    box.setFocus();
    box.selectAll();
    return std::nullopt;
}

} // namespace ui
