/*
 * Builds a text-input QInputDialog with the given prompt, runs it through ExecModal and returns
 * the typed text, or an empty string when the dialog ends in anything other than Accepted.
 */
#include "ui/text_prompt.h"

#include "ui/modal_window.h"

#include <QGuiApplication>
#include <QInputDialog>

namespace ui {

QString AskText(const QString& prompt, const QString& title, QWidget* parent)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setInputMode(QInputDialog::TextInput);
    // The application's display name stands in for an empty title.
    dialog.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    dialog.setLabelText(prompt);
    if (ExecModal(dialog) != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

} // namespace ui
