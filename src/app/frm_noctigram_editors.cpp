// The data editors opened from the "&Edit" menu and the mask button: the site and object editors
// work on a copy of the working preferences (DialogPreferences) and the main window takes up what
// they hand back; the mask editor works on the mask in use.
#include "app/current_object.h"
#include "app/frm_noctigram.h"
#include "app/selection_change.h"
#include "data/altitude_masks_file.h"
#include "dialogs/editors/frm_alt_mask.h"
#include "dialogs/editors/frm_elements.h"
#include "dialogs/editors/frm_meteor.h"
#include "dialogs/editors/frm_obj_list.h"
#include "dialogs/editors/frm_position.h"
#include "dialogs/editors/frm_site.h"
#include "graph/layout/graph_type.h"
#include "ui/modal_window.h"

// The site editor writes SITES.DAT as it goes, also before a Cancel: the site is looked up again
// whatever the answer.
void frmNoctigram::EditSites()
{
    state_.DialogOpen = true;
    ChooseInSiteEditor(Working(), state_.Site.SiteName);
    state_.DialogOpen = false;
    LoadSiteCombo();
    SetupSite();
    app::Invalidate(state_, app::SelectionChange::Site);
    DrawGraph();
}

void frmNoctigram::ChooseInSiteEditor(data::Preferences& preferences, const QString& loadedSiteName)
{
    data::Preferences dialogPreferences = preferences;
    {
        frmSite editor(Folder(), preferences, dialogPreferences, loadedSiteName, this);
        ui::ExecModal(editor);
    }
    preferences.CurrentSite = dialogPreferences.CurrentSite;
}

void frmNoctigram::EditObjects(graph::GraphType type)
{
    state_.DialogOpen = true;
    const graph::GraphType shown = graph::GraphTypeFromName(Working().CurrentType);
    const bool chosen = ChooseInObjectEditor(Working(), type);
    state_.DialogOpen = false;
    // The editor wrote its file as it went, also before a Cancel: the object shown is read again
    // when it may have changed.
    if (chosen || shown == type)
        SetupNewObject();
    else
        LoadWhatCombo();
    DrawGraph();
}

bool frmNoctigram::ChooseInObjectEditor(data::Preferences& preferences, graph::GraphType type)
{
    data::Preferences dialogPreferences = preferences;
    bool chosen = false;
    switch (type) {
    case graph::GraphType::Fixed: {
        frmPosition editor(Folder(), preferences, dialogPreferences, this);
        ui::ExecModal(editor);
        chosen = editor.ObjectChosen();
        break;
    }
    case graph::GraphType::Moving: {
        frmElements editor(Folder(), preferences, dialogPreferences, DateRules(), this);
        ui::ExecModal(editor);
        chosen = editor.ObjectChosen();
        break;
    }
    case graph::GraphType::MeteorStream: {
        frmMeteor editor(Folder(), preferences, dialogPreferences, this);
        ui::ExecModal(editor);
        chosen = editor.ObjectChosen();
        break;
    }
    default: {
        frmObjList editor(Folder(), dialogPreferences, this);
        ui::ExecModal(editor);
        chosen = editor.ObjectChosen();
        break;
    }
    }
    if (chosen) {
        preferences.CurrentType = graph::GraphTypeName(type);
        app::SetCurrentObjectName(preferences, type, app::CurrentObjectName(dialogPreferences, type));
    }
    return chosen;
}

void frmNoctigram::EditMasks(bool fromMaskButton)
{
    state_.DialogOpen = true;
    const data::AltitudeMask previous = state_.Mask;
    frmAltMask editor(Folder(), Working(), this);
    ui::ExecModal(editor);
    state_.DialogOpen = false;
    state_.Mask = data::MaskInUse(Folder(), Working());
    if (state_.Mask != previous)
        app::Invalidate(state_, app::SelectionChange::Mask);
    // The mask button also shows the mask chosen, which "Haze" draws in the object's own band.
    const bool haze = data::IsHazeMaskName(previous.name) || data::IsHazeMaskName(state_.Mask.name);
    if (fromMaskButton && (!state_.MaskShown || haze)) {
        app::Invalidate(state_, app::SelectionChange::Mask);
        state_.MaskShown = true;
        ClearFrame();
        ShowToggleStates();
    }
    DrawGraph();
}
