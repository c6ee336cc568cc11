#pragma once
// Dialogs and editors open centred on the screen.
class QWidget;

namespace ui {

// Sizes the window to its contents and centres its frame on the primary screen's free area.
void CentreOnScreen(QWidget& window);

} // namespace ui
