#pragma once
// frmLineStyle ("Line styles"): the five line styles; a click copies one to the selected sample.
#include "dialogs/preferences/picker_dialog.h"

#include <vector>

class frmLineStyle : public PickerDialog {
public:
    // Styles 0 to 4: solid, dash, dot, dash-dot, dash-dot-dot.
    explicit frmLineStyle(int style, QWidget* parent = nullptr);

    std::vector<ui::PictureArea*> picStyles; // style n at index n
};
