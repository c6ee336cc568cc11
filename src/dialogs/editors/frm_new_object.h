#pragma once
// frmNewObject ("New moving object"): the name and the element type of a new comet or minor planet.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

class frmNewObject : public QDialog {
public:
    // preferComet: PREFERCOMET is on, and the comet style is preset.
    explicit frmNewObject(bool preferComet, QWidget* parent = nullptr);

    // The name typed, blank after Cancel; and the style chosen, astro::CometStyle or MinorPlanetStyle.
    QString Name() const;
    char Style() const;

    QLineEdit* txtName = nullptr;
    QRadioButton* optComet = nullptr;
    QRadioButton* optMinorPlanet = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
