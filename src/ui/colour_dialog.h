#pragma once
// The system's colour dialog. It opens through ExecModal, so a test answers it with a ModalRecorder
// handler that sets the QColorDialog's current colour and accepts.
#include <QColor>
#include <optional>

class QWidget;

namespace ui {

// The colour chosen, starting from `initial`; nothing when the user cancels.
std::optional<QColor> ChooseColour(const QColor& initial, QWidget* parent = nullptr);

} // namespace ui
