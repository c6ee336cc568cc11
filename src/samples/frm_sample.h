#pragma once
// frmSample ("Noctigram Sample"): example timetables that explain how to read the graph, one for each
// family of graph types in the variants the display settings give, chosen from its menu. Any key,
// Escape (its hidden cancel button) and "&Close" close it.
#include "data/preferences.h"
#include "samples/sample_texts.h"

#include <QDialog>

class QLabel;
class QMenuBar;
class QPushButton;
namespace ui {
class PictureArea;
}

class frmSample : public QDialog {
public:
    // graphType: the main window's current graph type; preferences: WorkingPreferences.
    frmSample(const QString& graphType, const data::Preferences& preferences, QWidget* parent = nullptr);

    const samples::SampleState& State() const { return state_; }
    // The lines of explanation as shown.
    QStringList Explanation() const;

    QMenuBar* menuBar = nullptr;
    QLabel* lblExplanation = nullptr;
    ui::PictureArea* picSample = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenus();
    void Choose(const samples::SampleState& state);
    void PaintSample();

    QString graphType_;
    data::Preferences preferences_;
    samples::SampleState state_;
};
