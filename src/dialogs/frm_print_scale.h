#pragma once
// frmPrintScale ("Page layout"): the eight PRINTER settings (orientation, centring, grey, pixel
// factor, the timetable's offset and the printer's offsets) chosen against a preview of the sheet,
// with the frame of the graph where it will print.
#include "data/preferences.h"
#include "graph/layout/graph_type.h"
#include "graph/print/print_layout.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
namespace ui {
class PictureArea;
}

// What the main window hands over. `layout` is the page-layout state of the run: the dialog leaves
// the values it applied last in it, also after "&Cancel".
struct PrintScaleRequest {
    graph::GraphType type = graph::GraphType::Moon;
    QString objectName;          // "Fixed", "Moving", "Planet", "Meteor stream": the object; "List": the list
    graph::TextBands frame;      // the frame's extents in graph pixels
    bool displayLandscape = false; // DISPLAY is "Landscape"
    ui::PrinterPage printer;
    QString programFolder;       // where "&Save" rewrites the PRINTER group of NOCTIG.DAT
};

// The dialog's caption for the graph type.
QString PageLayoutCaption(graph::GraphType type, const QString& objectName);

class frmPrintScale : public QDialog {
public:
    // dialogPreferences: DialogPreferences, which "&OK" updates; working: WorkingPreferences, which
    // "&Save" updates with the settings file.
    frmPrintScale(const PrintScaleRequest& request, graph::PageLayoutState& layout,
                  data::Preferences& dialogPreferences, data::Preferences& working, QWidget* parent = nullptr);

    const data::Preferences& LayoutPreferences() const { return layoutPreferences_; }

    QGroupBox* fraOrientation = nullptr;
    QRadioButton* optPortrait = nullptr;
    QRadioButton* optLandscape = nullptr;
    QCheckBox* chkCentre = nullptr;
    QCheckBox* chkPrintGrey = nullptr;
    QSpinBox* updPixFactor = nullptr; // the factor's text box with its up-down arrows
    QLabel* lblMaxPix = nullptr;
    QGroupBox* fraMargin = nullptr;
    QSpinBox* updMargin = nullptr;
    QSpinBox* updHeader = nullptr;
    QLabel* lblMaxMargin = nullptr;
    QLabel* lblMaxHeader = nullptr;
    QGroupBox* fraOffset = nullptr;
    QSpinBox* updLeft = nullptr;
    QSpinBox* updTop = nullptr;
    QLabel* lblMaxLeft = nullptr;
    QLabel* lblMaxTop = nullptr;
    ui::PictureArea* picPreview = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSave = nullptr;

private:
    void BuildControls();
    void ShowValues();
    void OrientationClicked();
    void CentreClicked();
    void ValueChanged();
    void Apply();
    void RefreshPosition();
    void ApplyLimits();
    void DrawPreview();
    void OkClicked();
    void SaveClicked();
    bool GraphLandscape() const;

    PrintScaleRequest request_;
    graph::PageLayoutState& layout_;
    data::Preferences& dialogPreferences_;
    data::Preferences& working_;
    data::Preferences layoutPreferences_;
    bool loading_ = true;
};
