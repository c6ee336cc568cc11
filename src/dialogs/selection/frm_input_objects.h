#pragma once
// frmInputObjects ("Noctigram selection"): what to show (" WHAT "), where (" WHERE ") and when
// (" WHEN ") in one window, the alternative to the main window's input bar. It works on its own
// copy of the settings, DialogPreferences, and hands the whole selection back on its draw button.
#include "data/date_entry.h"
#include "data/preferences.h"
#include "graph/layout/graph_type.h"
#include "world/world_map_view.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The editors the window opens. Each runs its modal editor on DialogPreferences and returns when
// it closed; an editor left empty is not offered.
struct SelectionEditors {
    std::function<void(data::Preferences&)> site;                     // "&Site Details"
    std::function<void(data::Preferences&)> mask;                     // "Mas&k"
    std::function<void(data::Preferences&, graph::GraphType)> object; // "&Object Details"
};

struct SelectionRequest {
    data::Preferences working; // WorkingPreferences
    double startDate = 0;      // the main window's StartDate and FinishDate
    double finishDate = 0;
    QString programFolder;
    data::DateEntryRules rules;
};

// The moment the world map is to show: the local date and time in the site's zone (its hours from
// UT, plus one with summer time).
struct WorldChoice {
    QDateTime local; // date and time fields as the site's clock shows them
    bool summer = false;
};

class frmInputObjects : public QDialog {
public:
    frmInputObjects(const SelectionRequest& request, SelectionEditors editors, QWidget* parent = nullptr);

    // What the draw button hands back.
    const data::Preferences& DialogPreferences() const { return preferences_; }
    double Start() const { return start_; }
    double Finish() const { return finish_; }
    const WorldChoice& World() const { return world_; }

    // " WHAT "
    QLabel* lblObjectName = nullptr;
    QPushButton* cmdObjectDetails = nullptr;
    QComboBox* cboPlanet = nullptr;
    QPushButton* cmdMask = nullptr;
    QGroupBox* fraObjectType = nullptr;
    QRadioButton* optMoving = nullptr;
    QRadioButton* optFixed = nullptr;
    QRadioButton* optPlanet = nullptr;
    QRadioButton* optList = nullptr;
    QRadioButton* optAllPlanets = nullptr;
    QRadioButton* optMoon = nullptr;
    QRadioButton* optSun = nullptr;
    QRadioButton* optLunar = nullptr;
    QRadioButton* optWorld = nullptr;
    QRadioButton* optMeteor = nullptr;
    // " WHERE "
    QPushButton* cmdSiteDetails = nullptr;
    QLabel* lblSiteName = nullptr;
    QLabel* lblLatitude = nullptr;
    QLabel* lblLongitude = nullptr;
    QLabel* lblUniversalTime = nullptr;
    QGroupBox* fraHaze = nullptr;
    QLineEdit* txtHaze = nullptr;
    QScrollBar* vsbHaze = nullptr;
    // " WHEN "
    QLineEdit* txtStart = nullptr;
    QLineEdit* txtFinish = nullptr;
    QLineEdit* txtListDate = nullptr;
    QLineEdit* txtWorldDate = nullptr;
    QLineEdit* txtHour = nullptr;
    QLineEdit* txtMinute = nullptr;
    QCheckBox* chkSummer = nullptr;
    QLabel* lblDateStyle = nullptr;
    QPushButton* cmdDraw = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWhat();
    void BuildWhere();
    void BuildWhen();
    graph::GraphType Type() const;
    void ShowType();
    void ShowTypeControls(graph::GraphType type);
    void SteadyFrames();
    void ShowSite();
    void ShowHaze();
    void ShowDates();
    void TypeClicked(graph::GraphType type);
    void StartLeft(bool listDate);
    void FinishLeft();
    bool SpanRefused(bool showMessage);
    void HazeTyped();
    void HazeLeft();
    void ObjectDetails();
    void SiteDetails();
    bool WorldMoment();
    void DrawClicked();
    void Refuse(const QString& message, QWidget* focus);
    QString DateText(double julian) const;
    int SiteMinutes() const;

    QGridLayout* whatGrid_ = nullptr; // the name, the detail button or planet list, and the mask button
    data::Preferences preferences_;
    QString folder_;
    data::DateEntryRules rules_;
    SelectionEditors editors_;
    world::WorldMapView worldView_; // the world map's moment while the window is open
    WorldChoice world_;
    double start_ = 0;
    double finish_ = 0;
    bool startValid_ = false;
    bool finishValid_ = false;
    bool datesValid_ = false;
    bool messageShown_ = false;
    bool refreshing_ = false;
};
