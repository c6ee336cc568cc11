// The data editors opened from the "&Edit" menu: each works on a copy of the working preferences
// (DialogPreferences) and the main window takes up what it hands back.
#include "app/current_object.h"
#include "app/frm_noctigram.h"
#include "app/selection_change.h"
#include "dialogs/editors/frm_elements.h"
#include "dialogs/editors/frm_meteor.h"
#include "dialogs/editors/frm_position.h"
#include "dialogs/editors/frm_site.h"
#include "graph/layout/graph_type.h"
#include "ui/modal_window.h"

// The site editor writes SITES.DAT as it goes, also before a Cancel: the site is looked up again
// whatever the answer.
void frmNoctigram::EditSites()
{
    state_.DialogOpen = true;
    data::Preferences dialogPreferences = Working();
    frmSite editor(Folder(), Working(), dialogPreferences, state_.Site.SiteName, this);
    ui::ExecModal(editor);
    state_.DialogOpen = false;
    Working().CurrentSite = dialogPreferences.CurrentSite;
    LoadSiteCombo();
    SetupSite();
    app::Invalidate(state_, app::SelectionChange::Site);
    DrawGraph();
}

void frmNoctigram::EditObjects(graph::GraphType type)
{
    state_.DialogOpen = true;
    data::Preferences dialogPreferences = Working();
    bool chosen = false;
    switch (type) {
    case graph::GraphType::Fixed: {
        frmPosition editor(Folder(), Working(), dialogPreferences, this);
        ui::ExecModal(editor);
        chosen = editor.ObjectChosen();
        break;
    }
    case graph::GraphType::Moving: {
        frmElements editor(Folder(), Working(), dialogPreferences, DateRules(), this);
        ui::ExecModal(editor);
        chosen = editor.ObjectChosen();
        break;
    }
    case graph::GraphType::MeteorStream: {
        frmMeteor editor(Folder(), Working(), dialogPreferences, this);
        ui::ExecModal(editor);
        chosen = editor.ObjectChosen();
        break;
    }
    default:
        break;
    }
    state_.DialogOpen = false;
    const graph::GraphType shown = graph::GraphTypeFromName(Working().CurrentType);
    if (chosen) {
        Working().CurrentType = graph::GraphTypeName(type);
        app::SetCurrentObjectName(Working(), type, app::CurrentObjectName(dialogPreferences, type));
    }
    // The editor wrote its file as it went, also before a Cancel: the object shown is read again
    // when it may have changed.
    if (chosen || shown == type)
        SetupNewObject();
    else
        LoadWhatCombo();
    DrawGraph();
}
