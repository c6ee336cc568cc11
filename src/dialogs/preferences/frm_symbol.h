#pragma once
// frmSymbol ("Symbols"): the 21 planet symbols, three to a row; a click selects one.
#include <QDialog>

#include <vector>

class QPushButton;
namespace ui {
class PictureArea;
}

class frmSymbol : public QDialog {
public:
    explicit frmSymbol(int symbol, QWidget* parent = nullptr);

    // The selected symbol after "&OK", the one the picker was opened with otherwise.
    int Chosen() const { return result() == QDialog::Accepted ? selected_ : opened_; }
    // Selects symbol 1 to 21, as a click on its box does.
    void Select(int symbol);

    std::vector<ui::PictureArea*> picSymbols; // symbol n at index n - 1
    ui::PictureArea* picSelected = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    int opened_;
    int selected_;
};
