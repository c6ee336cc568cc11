// The preferences dialog, night vision, and what the main window redoes after a change of settings.
#include "app/frm_noctigram.h"
#include "app/input_bar.h"
#include "astro/day_events.h"
#include "dialogs/preferences/frm_preference.h"
#include "graph/layout/graph_setup.h"
#include "ui/modal_window.h"
#include "ui/night_vision.h"
#include "ui/picture_area.h"
#include "ui/windows_colour.h"

#include <QAction>

void frmNoctigram::ShowPreferences()
{
    // DialogOpen stays set while the modal runs, and DrawWorldMap returns at once while it is set,
    // so the map is not prepared behind the dialog.
    state_.DialogOpen = true;
    const data::Preferences previous = Working();
    frmPreference dialog(preferences_, Folder(), this);
    if (ui::ExecModal(dialog) == QDialog::Accepted) {
        Working() = dialog.Copy();
        PreferencesChanged(previous);
    }
    state_.DialogOpen = false;
    // DrawGraph runs whether the dialog was accepted or cancelled, and only after DialogOpen is
    // cleared.
    DrawGraph();
}

// Each group of settings that differs from the old copy redoes only its own part; colours, night
// vision, twilight and display invalidation are redone on every accepted dialog.
void frmNoctigram::PreferencesChanged(const data::Preferences& previous)
{
    const data::Preferences& now = Working();
    ApplyNightVision();
    SetPictureBackColours();
    if (now.CurrentType != previous.CurrentType || now.CurrentMoving != previous.CurrentMoving ||
        now.CurrentFixed != previous.CurrentFixed || now.CurrentList != previous.CurrentList)
        SetupNewObject();
    // The combos are reloaded before SetupSite, so the Where box lists the new site before
    // SetupSite can clear it for a site that is not found.
    if (now.CurrentSite != previous.CurrentSite) {
        LoadInputbarCombos();
        SetupSite();
    }
    // The date type decides between the Julian text boxes and the date pickers, so the dates are
    // chosen again and written into the boxes now shown.
    if (now.DATETYPE != previous.DATETYPE || now.DAYMODE != previous.DAYMODE) {
        InitialiseDates();
        RefreshInputbar();
    }
    if (now.INPUTBAR != previous.INPUTBAR || now.SELECTIONBUTTON != previous.SELECTIONBUTTON)
        RefreshInputbar();
    // InitialiseDates runs first, then StartWorldMap overwrites StartDate with the map's day, so
    // the map keeps its own present.
    if (WorldShown()) {
        InitialiseDates();
        StartWorldMap();
        app::Invalidate(state_, app::SelectionChange::GraphType);
    } else if (state_.Type != graph::GraphType::LunarCalendar) {
        // The day width may have changed.
        state_.Bands = graph::SetBandLevels(now.DAYPIXELS, state_.Type);
    }
    // Twilight altitudes are parsed again from the text setting on every change.
    state_.Twilight = astro::SetTwilightAltitudes(now.TWILIGHT.toStdString());
    app::Invalidate(state_, app::SelectionChange::DisplaySettings);
    ClearFrame();
}

// Colours are stored as Windows RGB values and converted here. The graph picture takes LUNARSKY
// for the lunar calendar and BACKCOLOUR for every other type.
void frmNoctigram::SetPictureBackColours()
{
    using ui::ColourFromWindowsRgb;
    const bool lunar = state_.Type == graph::GraphType::LunarCalendar;
    picGraph_->DrawingSurface().SetBackColour(ColourFromWindowsRgb(lunar ? Working().LUNARSKY : Working().BACKCOLOUR));
    picFrame_->DrawingSurface().SetBackColour(ColourFromWindowsRgb(Working().FRAMEBACKCOLOUR));
    picStatus_->DrawingSurface().SetBackColour(ColourFromWindowsRgb(Working().STATUSBACKCOLOUR));
}

void frmNoctigram::ApplyNightVision()
{
    // The menu's check mark is set from the stored flag, so the menu and the setting agree after
    // the preferences dialog as well as after the menu toggle.
    const bool on = data::IsOn(Working().NIGHTVISION);
    ui::SetNightVision(on);
    mnuNightVision_->setChecked(on);
}

void frmNoctigram::NightVisionToggled(bool on)
{
    Working().NIGHTVISION = data::FlagOf(on);
    ApplyNightVision();
}
