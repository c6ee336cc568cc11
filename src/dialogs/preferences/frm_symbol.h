#pragma once
// frmSymbol ("Symbols"): the 21 planet symbols, three to a row; a click selects one.
#include "dialogs/preferences/picker_dialog.h"

#include <vector>

class frmSymbol : public PickerDialog {
public:
    explicit frmSymbol(int symbol, QWidget* parent = nullptr);

    std::vector<ui::PictureArea*> picSymbols; // symbol n at index n - 1
};
