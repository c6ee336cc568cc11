// The selection window opened by "&Select", and what the main window redoes with its selection.
#include "app/frm_noctigram.h"
#include "app/input_bar.h"
#include "data/altitude_masks_file.h"
#include "dialogs/editors/frm_alt_mask.h"
#include "dialogs/selection/frm_input_objects.h"
#include "ui/modal_window.h"
#include "world/time/map_time.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>

void frmNoctigram::ShowSelectionWindow()
{
    // The preferences and both dates are saved before the dialog, so SelectionApplied can tell
    // what the selection changed.
    state_.DialogOpen = true;
    const data::Preferences previous = Working();
    const double previousStart = state_.StartDate;
    const double previousFinish = state_.FinishDate;
    // The editors work on the selection window's own preferences; the main window takes them up
    // only when the selection is drawn.
    SelectionEditors editors{
        [this](data::Preferences& chosen) { ChooseInSiteEditor(chosen, chosen.CurrentSite.trimmed()); },
        [this](data::Preferences& chosen) {
            frmAltMask editor(Folder(), chosen, this);
            ui::ExecModal(editor);
        },
        [this](data::Preferences& chosen, graph::GraphType type) { ChooseInObjectEditor(chosen, type); }};
    frmInputObjects dialog({Working(), state_.StartDate, state_.FinishDate, Folder(), DateRules()}, std::move(editors),
                           this);
    // A cancelled dialog leaves preferences and dates untouched, but the graph is still drawn once
    // DialogOpen is cleared.
    if (ui::ExecModal(dialog) == QDialog::Accepted) {
        Working() = dialog.DialogPreferences();
        state_.StartDate = dialog.Start();
        state_.FinishDate = dialog.Finish();
        // Dates count as changed only when they differ exactly as doubles.
        SelectionApplied(previous, previousStart != state_.StartDate || previousFinish != state_.FinishDate,
                         dialog.World());
    }
    state_.DialogOpen = false;
    DrawGraph();
}

void frmNoctigram::SelectionApplied(const data::Preferences& previous, bool datesChanged, const WorldChoice& world)
{
    const data::Preferences& now = Working();
    const graph::GraphType type = graph::GraphTypeFromName(now.CurrentType);
    const bool typeChanged = now.CurrentType != previous.CurrentType;
    // The computed table is kept only when it is current and the type, dates, fixed, moving and
    // planet choices are all unchanged. A list is always rebuilt.
    const bool keepTable = state_.EphemerisCurrent && !typeChanged && !datesChanged &&
                           now.CurrentFixed == previous.CurrentFixed && now.CurrentMoving == previous.CurrentMoving &&
                           now.CurrentPlanet == previous.CurrentPlanet && type != graph::GraphType::List;
    if (typeChanged) {
        StopWorldTimer();
        HideTypeButtons();
    }
    if (!keepTable)
        SetupNewObject();
    // The mask is read again and invalidated on every accepted selection, whether or not it
    // changed.
    state_.Mask = data::MaskInUse(Folder(), now);
    app::Invalidate(state_, app::SelectionChange::Mask);
    if (now.CurrentSite != previous.CurrentSite) {
        LoadInputbarCombos();
        SetupSite();
        app::Invalidate(state_, app::SelectionChange::Site);
    }
    // SetPictureBackColours runs only on a change of type, because only the type decides between
    // the lunar sky and the normal background.
    if (typeChanged)
        SetPictureBackColours();
    if (type == graph::GraphType::WorldMap) {
        if (typeChanged)
            StartWorldMap();
        // The moment chosen, as the input bar's world time shows it; the map is drawn from there.
        const QSignalBlocker blockTime(inputBar_->dtpWorldTime);
        const QSignalBlocker blockSummer(inputBar_->chkSummer);
        inputBar_->dtpWorldTime->setDateTime(QDateTime(world.local.date(), world.local.time()));
        inputBar_->chkSummer->setChecked(world.summer);
        worldView_.Summer = world.summer;
        // With Julian entry, the start box shows the start date to three decimals.
        if (JulianEntry())
            inputBar_->txtStart->setText(QString::number(state_.StartDate, 'f', 3));
        app::Invalidate(state_, app::SelectionChange::GraphType);
    }
    RefreshInputbar();
    SetCaption();
}
