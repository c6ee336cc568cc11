#include "ui/colour_dialog.h"

#include "ui/modal_window.h"

#include <QColorDialog>

namespace ui {

std::optional<QColor> ChooseColour(const QColor& initial, QWidget* parent)
{
    QColorDialog dialog(initial, parent);
    dialog.setObjectName(QStringLiteral("ColourDialog"));
    if (ExecModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The colour shown when the dialog was accepted; a recorder's answer never passes through
    // accept(), which is what fills selectedColor().
    return dialog.currentColor();
}

} // namespace ui
