#include "dialogs/preferences/frm_preference.h"

#include "data/settings_file.h"
#include "dialogs/preferences/preference_binder.h"
#include "dialogs/preferences/preference_layout.h"
#include "ui/message_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int FirstTabShown = 1;

QPushButton* Button(QWidget* parent, const char* caption, const char* name, const char* tip)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QString::fromLatin1(tip));
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmPreference::frmPreference(data::PreferenceSet& preferences, const QString& programFolder, QWidget* parent)
    : QDialog(parent), preferences_(preferences), programFolder_(programFolder),
      copy_(preferences.WorkingPreferences)
{
    setObjectName(QStringLiteral("frmPreference"));
    setWindowTitle(QStringLiteral("Noctigram preferences"));
    auto* column = new QVBoxLayout(this);
    tabPreferences = new QTabWidget(this);
    tabPreferences->setObjectName(QStringLiteral("tabPreferences"));
    column->addWidget(tabPreferences);
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    column->addWidget(lblHint);

    binder_ = std::make_unique<dialogs::PreferenceBinder>(copy_, lblHint);
    dialogs::PreferenceBinder& binder = *binder_;
    const auto refill = [this] { FillShownTab(); };
    using namespace dialogs;
    tabPreferences->addTab(StartupTab(binder, programFolder), QStringLiteral("&Startup"));
    tabPreferences->addTab(TimetableDisplayTab(binder), QStringLiteral("&Timetable display"));
    tabPreferences->addTab(AllPlanetsTab(binder), QStringLiteral("All &Planets"));
    tabPreferences->addTab(LunarCalendarTab(binder), QStringLiteral("&Lunar calendar"));
    tabPreferences->addTab(TimetableObjectsTab(binder), QStringLiteral("Timetable &Objects"));
    tabPreferences->addTab(TimetableColoursTab(binder, refill), QStringLiteral("Timetable colo&urs"));
    tabPreferences->addTab(GeneralTab(binder), QStringLiteral("&Noctigram general"));
    tabPreferences->addTab(DatabaseTab(binder, programFolder), QStringLiteral("&Database"));
    tabPreferences->addTab(TimetableLinesTab(binder), QStringLiteral("Timetable li&nes"));
    tabPreferences->addTab(SkyDisplayTab(binder, refill), QStringLiteral("&Sky display"));
    tabPreferences->addTab(WorldMapTab(binder, refill), QStringLiteral("&World map"));
    tabPreferences->addTab(SkyBackgroundTab(binder), QStringLiteral("Sky &background"));

    auto* buttons = new QHBoxLayout;
    cmdOK = Button(this, "&OK", "cmdOK", "Apply changes to current settings");
    cmdCancel = Button(this, "&Cancel", "cmdCancel", "Ignore changes to current settings");
    cmdSave = Button(this, "&Save", "cmdSave", "Save the settings for next time");
    cmdReload = Button(this, "&Reload", "cmdReload", "Load previously saved settings");
    cmdDefaults = Button(this, "&Defaults", "cmdDefaults", "Restore defaults for all settings");
    for (QPushButton* button : {cmdOK, cmdCancel, cmdSave, cmdReload, cmdDefaults})
        buttons->addWidget(button);
    column->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdSave, &QPushButton::clicked, this, &frmPreference::SaveClicked);
    connect(cmdReload, &QPushButton::clicked, this, &frmPreference::ReloadClicked);
    connect(cmdDefaults, &QPushButton::clicked, this, &frmPreference::DefaultsClicked);

    // Each tab shows the copy as it is when the tab is chosen.
    connect(tabPreferences, &QTabWidget::currentChanged, this, [this](int tab) { binder_->FillTab(tab); });
    tabPreferences->setCurrentIndex(FirstTabShown);
    FillShownTab();
}

frmPreference::~frmPreference() = default;

void frmPreference::FillShownTab()
{
    binder_->FillTab(tabPreferences->currentIndex());
}

void frmPreference::SaveClicked()
{
    preferences_.SavedPreferences = copy_;
    const data::WriteResult written = data::WritePreferences(programFolder_, preferences_.SavedPreferences);
    if (!written.ok)
        ui::ShowMessage(QStringLiteral("The settings could not be saved\n\n") + written.error);
}

void frmPreference::ReloadClicked()
{
    data::ReadPreferences(programFolder_, preferences_.SavedPreferences, preferences_.LastImports);
    copy_ = preferences_.SavedPreferences;
    FillShownTab();
}

void frmPreference::DefaultsClicked()
{
    copy_ = preferences_.DefaultPreferences;
    FillShownTab();
}
