#pragma once
// A one-line question with OK and Cancel (the input box of the editors: "Please enter a name for
// the new site"). It opens through ExecModal, so a test answers it with a ModalRecorder handler that
// fills the QInputDialog and accepts.
#include <QString>

class QWidget;

namespace ui {

// The text typed, untrimmed; an empty text when the user cancels, as a blank answer means the same
// to every caller. An empty title shows the application's name.
QString AskText(const QString& prompt, const QString& title = {}, QWidget* parent = nullptr);

} // namespace ui
