#pragma once
// A number typed into a text box that only takes values of a range: a refused entry keeps the focus
// with its text selected, so that the user types it again.
#include <optional>

class QLineEdit;

namespace ui {

// The box's number when it is one within minimum..maximum; otherwise nothing, and the box takes the
// focus with its whole text selected.
std::optional<double> TypedNumberWithin(QLineEdit& box, double minimum, double maximum);

} // namespace ui
