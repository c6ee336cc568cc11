#pragma once
// The about box: the program's picture and a one-line credit, captioned with the program's
// caption. Any key closes it.
#include <QDialog>

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
