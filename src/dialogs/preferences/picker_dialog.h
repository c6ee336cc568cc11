#pragma once
// What the symbol and line-style pickers share: the value they were opened with, the one selected
// and shown again in a sample beneath, and the OK and Cancel buttons.
#include <QDialog>

#include <functional>

class QBoxLayout;
class QPushButton;
namespace ui {
class PictureArea;
}

class PickerDialog : public QDialog {
public:
    // The selected value after OK, the one the picker was opened with otherwise.
    int Chosen() const { return result() == QDialog::Accepted ? selected_ : opened_; }
    // Selects a value, as a click on its sample does.
    void Select(int value);

    ui::PictureArea* picSelected = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // `paint` draws a value into a sample.
    PickerDialog(int value, std::function<void(ui::PictureArea&, int)> paint, QWidget* parent);
    // A sample of `size` showing `value`, which a click selects (no value below 0).
    ui::PictureArea* Sample(QWidget* parent, const QString& name, QSize size, int value);
    // The selected sample and the buttons named `okCaption` and `cancelCaption`, below what the
    // picker laid out in `column`.
    void FinishLayout(QBoxLayout* column, QWidget* selectedCaption, QSize sampleSize, const char* okCaption,
                      const char* cancelCaption);

private:
    std::function<void(ui::PictureArea&, int)> paint_;
    int opened_;
    int selected_;
};
