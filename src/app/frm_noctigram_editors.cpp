// The data editors opened from the "&Edit" menu: each works on a copy of the working preferences
// (DialogPreferences) and the main window takes up what it hands back.
#include "app/frm_noctigram.h"
#include "app/selection_change.h"
#include "dialogs/editors/frm_site.h"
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
