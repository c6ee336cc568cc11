#pragma once
// frmLineStyle ("Line styles"): the five line styles; a click copies one to the selected sample.
#include <QDialog>

#include <vector>

class QPushButton;
namespace ui {
class PictureArea;
}

class frmLineStyle : public QDialog {
public:
    explicit frmLineStyle(int style, QWidget* parent = nullptr);

    // The selected style after "OK", the one the picker was opened with otherwise.
    int Chosen() const { return result() == QDialog::Accepted ? selected_ : opened_; }
    // Selects style 0 to 4 (solid, dash, dot, dash-dot, dash-dot-dot), as a click on its sample does.
    void Select(int style);

    std::vector<ui::PictureArea*> picStyles; // style n at index n
    ui::PictureArea* picSelected = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    int opened_;
    int selected_;
};
