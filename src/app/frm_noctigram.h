#pragma once
// The main window: owns the selection and the state of the darkness graph.
#include <QMainWindow>

class frmNoctigram : public QMainWindow {
    Q_OBJECT
public:
    explicit frmNoctigram(QWidget* parent = nullptr);

private:
    void BuildMenus();
};
