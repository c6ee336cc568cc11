/*
 * Edits the altitude masks kept in the folder's mask file, and the "Haze" mask whose values come
 * from the working preferences. The constructor builds the widgets, picks the mask in use, fills
 * the list and shows that mask. Every edit goes into the working copy mask_ and sets changed_.
 * Choosing another list row, New and OK all pass through SaveChanged, so a pending change is
 * either saved or kept on screen before anything else is shown. The level boxes and colour boxes
 * are driven through eventFilter, and filling_ stops MaskClicked from reacting while the code
 * moves the list selection itself. Deletions are counted, and done() compacts the file once there
 * have been more than 10.
 */
#include "dialogs/editors/frm_alt_mask.h"

#include "data/altitude_mask_checks.h"
#include "data/altitude_masks_file.h"
#include "dialogs/editors/record_editor.h"
#include "ui/centre_on_screen.h"
#include "ui/colour_dialog.h"
#include "ui/message_box.h"
#include "ui/text_prompt.h"
#include "ui/windows_colour.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Each list item stores its record number under this role. Record 0 stands for the haze mask, and
// the constructor, ShowMask and MaskClicked all rely on that.
constexpr int RecordNumberRole = Qt::UserRole;
const QString Title = QStringLiteral("Altitude mask");

// A sunken label that shows a colour as its background. autoFillBackground is needed for the
// palette's Window colour to be painted at all.
QLabel* ColourBox(QWidget* parent, const QString& name)
{
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setAutoFillBackground(true);
    box->setMinimumSize(40, 18);
    return box;
}

// Converts the stored Windows-style RGB integer to a QColor and sets it as the label's background.
void Paint(QLabel* box, std::int32_t rgb)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, ui::ColourFromWindowsRgb(rgb));
    box->setPalette(palette);
}

} // namespace

frmAltMask::frmAltMask(const QString& folder, data::Preferences& working, QWidget* parent)
    : QDialog(parent), folder_(folder), working_(working)
{
    setObjectName(QStringLiteral("frmAltMask"));
    setWindowTitle(Title);
    BuildControls();
    // A mask in use whose name is the haze name is taken from the preferences through HazeMask,
    // not from the mask file.
    data::AltitudeMask inUse = data::MaskInUse(folder_, working_);
    if (data::IsHazeMaskName(inUse.name))
        inUse = data::HazeMask(working_);
    FillMasks(inUse.name);
    const QListWidgetItem* listed = lbxMasks->currentItem();
    // An empty list or no selection counts as record 0, so the haze mask from the preferences is
    // shown.
    const int record = listed ? listed->data(RecordNumberRole).toInt() : 0;
    ShowMask(record == 0 ? data::HazeMask(working_) : inUse, record);
    ui::CentreOnScreen(*this);
}

void frmAltMask::BuildControls()
{
    lbxMasks = new QListWidget(this);
    lbxMasks->setObjectName(QStringLiteral("lbxMasks"));
    lblMaskName = new QLabel(this);
    lblMaskName->setObjectName(QStringLiteral("lblMaskName"));
    chkFullWidth = new QCheckBox(QStringLiteral("Full object width"), this);
    chkFullWidth->setObjectName(QStringLiteral("chkFullWidth"));

    auto* levels = new QGridLayout;
    levels->addWidget(new QLabel(QStringLiteral("Level"), this), 0, 0);
    levels->addWidget(new QLabel(QStringLiteral("Active"), this), 0, 3);
    levels->addWidget(new QLabel(QStringLiteral("Print colours"), this), 0, 4, 1, 2);
    // Index i goes to grid row MaskLevelCount - i. Row 0 is kept for the headings and row
    // MaskLevelCount + 1 for the horizon line.
    for (int i = 0; i < data::MaskLevelCount; ++i) {
        const int row = data::MaskLevelCount - i; // level 10 at the top
        const QString n = QString::number(i + 1);
        levels->addWidget(new QLabel(n, this), row, 0);
        txtLevel[i] = new QLineEdit(this);
        txtLevel[i]->setObjectName(QStringLiteral("txtLevel") + n);
        // Three characters are enough for any level up to 90. The value is only checked when the
        // box loses focus, through CheckTypedLevel in LevelLeft.
        txtLevel[i]->setMaxLength(3);
        // The filter sends Enter and focus-out on the box to eventFilter.
        txtLevel[i]->installEventFilter(this);
        picColour[i] = ColourBox(this, QStringLiteral("picColour") + n);
        picColour[i]->installEventFilter(this);
        chkActive[i] = new QCheckBox(this);
        chkActive[i]->setObjectName(QStringLiteral("chkActive") + n);
        picPrintColour[i] = ColourBox(this, QStringLiteral("picPrintColour") + n);
        picPrintColour[i]->installEventFilter(this);
        lblPrintLevel[i] = new QLabel(this);
        lblPrintLevel[i]->setObjectName(QStringLiteral("lblPrintLevel") + n);
        levels->addWidget(txtLevel[i], row, 1);
        levels->addWidget(picColour[i], row, 2);
        levels->addWidget(chkActive[i], row, 3);
        levels->addWidget(picPrintColour[i], row, 4);
        levels->addWidget(lblPrintLevel[i], row, 5);
        // textEdited fires only for user typing, never for setText, so ShowMask filling the boxes
        // does not mark the mask as changed.
        connect(txtLevel[i], &QLineEdit::textEdited, this, [this] { changed_ = true; });
        // clicked fires only for user clicks, not for the setCheckState calls in ShowLevel.
        connect(chkActive[i], &QCheckBox::clicked, this, [this, i] { ActiveClicked(i); });
    }
    levels->addWidget(new QLabel(QStringLiteral(" Horizon  0"), this), data::MaskLevelCount + 1, 0, 1, 2);
    auto* note = new QLabel(QStringLiteral(" Level in degrees (1 - 90 )               Doubleclick to change colour.     "
                                           "Check box to activate level"),
                            this);
    note->setWordWrap(true);

    cmdNew = new QPushButton(QStringLiteral("New Mask"), this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdSave = new QPushButton(QStringLiteral("Save Mask"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdDelete = new QPushButton(QStringLiteral("Delete Mask"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdNew, cmdSave, cmdDelete, cmdOK, cmdCancel})
        buttons->addWidget(button);

    auto* right = new QVBoxLayout;
    right->addWidget(lblMaskName);
    right->addWidget(chkFullWidth);
    right->addLayout(levels);
    right->addWidget(note);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lbxMasks, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);

    // clear and setCurrentRow also emit currentRowChanged. MaskClicked ignores those while
    // filling_ is set.
    connect(lbxMasks, &QListWidget::currentRowChanged, this, [this] { MaskClicked(); });
    connect(chkFullWidth, &QCheckBox::clicked, this, [this](bool on) {
        mask_.fullWidth = on ? 1 : 0;
        changed_ = true;
    });
    connect(cmdNew, &QPushButton::clicked, this, [this] { NewClicked(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteClicked(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { OkClicked(); });
    // reject still passes through done(), so compaction can run. The unsaved edits in mask_ are
    // dropped.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmAltMask::IsHaze() const
{
    // A new mask is numbered one past the record count, so it never gets record 0.
    return recordNumber_ == 0;
}

void frmAltMask::FillMasks(const QString& selectName)
{
    // filling_ makes MaskClicked ignore the row signals that clear and setCurrentRow emit while
    // the list is rebuilt.
    filling_ = true;
    const data::RecordList masks = data::FillMaskList(folder_, selectName);
    lbxMasks->clear();
    for (const data::NamedRecord& entry : masks.entries) {
        auto* item = new QListWidgetItem(entry.name);
        item->setData(RecordNumberRole, entry.recordNumber);
        lbxMasks->addItem(item);
    }
    lbxMasks->setCurrentRow(masks.selected);
    filling_ = false;
}

void frmAltMask::ShowMask(const data::AltitudeMask& mask, int recordNumber)
{
    // Replacing the working copy also clears changed_. Callers that must keep a change pending set
    // changed_ again afterwards.
    mask_ = mask;
    recordNumber_ = recordNumber;
    changed_ = false;
    lblMaskName->setText(IsHaze() ? QString::fromLatin1(data::HazeMaskName) : mask.name.trimmed());
    chkFullWidth->setChecked(mask_.fullWidth != 0);
    chkFullWidth->setEnabled(!IsHaze());
    for (int i = 0; i < data::MaskLevelCount; ++i) {
        txtLevel[i]->setText(data::IsSetLevel(mask_.levels[i]) ? QString::number(mask_.levels[i]) : QString());
        // "Haze" has a single level.
        const bool editable = !IsHaze() || i == 0;
        // For the haze mask only index 0 stays enabled, and the higher levels are greyed out.
        for (QWidget* control : {static_cast<QWidget*>(txtLevel[i]), static_cast<QWidget*>(picColour[i]),
                                 static_cast<QWidget*>(picPrintColour[i])})
            control->setEnabled(editable);
        ShowLevel(i);
    }
    cmdDelete->setEnabled(!IsHaze());
    // Selects the row that carries the shown record, without re-entering MaskClicked. For a new
    // mask no row matches, so the selection is left as it was.
    filling_ = true;
    for (int row = 0; row < lbxMasks->count(); ++row)
        if (lbxMasks->item(row)->data(RecordNumberRole).toInt() == recordNumber_)
            lbxMasks->setCurrentRow(row);
    filling_ = false;
}

// The colours, the "Active" box and the print copy of a level from the mask.
void frmAltMask::ShowLevel(int index)
{
    Paint(picColour[index], mask_.screenColours[index]);
    Paint(picPrintColour[index], mask_.printColours[index]);
    // A level counts as set only when it has an altitude and an active state other than unset.
    const bool set = data::IsSetLevel(mask_.levels[index]) && mask_.active[index] != data::LevelUnset;
    lblPrintLevel[index]->setText(data::IsSetLevel(mask_.levels[index]) ? QString::number(mask_.levels[index])
                                                                        : QString());
    QCheckBox* active = chkActive[index];
    // The box is tristate only while the level is unset, where it shows a greyed partial check. A
    // set level toggles between checked and unchecked only.
    active->setTristate(!set);
    active->setCheckState(!set                                   ? Qt::PartiallyChecked
                          : mask_.active[index] == data::LevelShown ? Qt::Checked
                                                                    : Qt::Unchecked);
    // The box can be clicked only on a set level, and for the haze mask only on the first level.
    active->setEnabled(set && (!IsHaze() || index == 0));
}

void frmAltMask::MakeUnused(int index)
{
    // Only the colours and the active state are reset. The altitude value is left for the caller
    // to decide.
    mask_.screenColours[index] = data::UnsetLevelColour;
    mask_.printColours[index] = data::UnsetLevelColour;
    mask_.active[index] = data::LevelUnset;
    ShowLevel(index);
}

void frmAltMask::LevelLeft(int index)
{
    QLineEdit* box = txtLevel[index];
    const QString typed = box->text().trimmed();
    // An empty box is never checked. A refused value is reported, the box is cleared, and the
    // level is then treated as empty.
    const QString refusal = typed.isEmpty() ? QString() : data::CheckTypedLevel(typed);
    if (!refusal.isEmpty()) {
        ui::ShowMessage(refusal);
        box->clear();
    }
    if (box->text().trimmed().isEmpty()) {
        // An emptied level is unused, and so is the one above it, whose value stays.
        mask_.levels[index] = data::UnsetLevel;
        MakeUnused(index);
        // The level above loses its set level below, so it becomes unused too.
        if (index + 1 < data::MaskLevelCount)
            MakeUnused(index + 1);
        lblPrintLevel[index]->clear();
        return;
    }
    // Rounds to the nearest degree: "12.6" is stored as 13 and shown back as "13".
    const auto level = static_cast<std::int16_t>(std::lround(box->text().trimmed().toDouble()));
    const bool wasUnused = mask_.active[index] == data::LevelUnset;
    const bool belowSet = index == 0 || data::IsSetLevel(mask_.levels[index - 1]);
    // Leaving a box without changing its value does not mark the mask as changed.
    if (level != mask_.levels[index])
        changed_ = true;
    mask_.levels[index] = level;
    box->setText(QString::number(level));
    // A newly filled level starts hidden only if the level below has an altitude. Level 1 always
    // counts as having one. Otherwise the level stays unset.
    if (wasUnused && belowSet)
        mask_.active[index] = data::LevelHidden;
    ShowLevel(index);
}

void frmAltMask::ScreenColourChosen(int index)
{
    const auto notSet = [](int level) {
        ui::ShowMessage(QStringLiteral("Altitude not set for level ") + QString::number(level));
    };
    // The message names levels from 1. For index 3 with no altitude at index 2, it reads "Altitude
    // not set for level 3".
    if (!data::IsSetLevel(mask_.levels[index]))
        return notSet(index + 1);
    if (index > 0 && !data::IsSetLevel(mask_.levels[index - 1]))
        return notSet(index);
    const std::optional<QColor> colour = ui::ChooseColour(ui::ColourFromWindowsRgb(mask_.screenColours[index]), this);
    // Cancelling the colour dialog leaves the mask untouched.
    if (!colour)
        return;
    mask_.screenColours[index] = ui::WindowsRgbFromColour(*colour);
    // Choosing a screen colour also switches the level to shown.
    mask_.active[index] = data::LevelShown;
    changed_ = true;
    ShowLevel(index);
}

void frmAltMask::PrintColourChosen(int index)
{
    // Unlike the screen colour, no altitude is required here and the active state is left alone.
    const std::optional<QColor> colour = ui::ChooseColour(ui::ColourFromWindowsRgb(mask_.printColours[index]), this);
    if (!colour)
        return;
    mask_.printColours[index] = ui::WindowsRgbFromColour(*colour);
    changed_ = true;
    ShowLevel(index);
}

void frmAltMask::ActiveClicked(int index)
{
    // The box is enabled only on set levels, where it is two-state, so isChecked maps directly to
    // shown or hidden.
    mask_.active[index] = chkActive[index]->isChecked() ? data::LevelShown : data::LevelHidden;
    changed_ = true;
}

bool frmAltMask::Save()
{
    // SaveAltitudeMask can refuse, with a message, or fail while writing. Either way the method
    // returns false and leaves mask_ and changed_ as they were.
    const data::MaskSaveResult saved = data::SaveAltitudeMask(folder_, mask_, recordNumber_, working_);
    if (!saved.refusal.isEmpty()) {
        ui::ShowMessage(saved.refusal);
        return false;
    }
    if (!saved.written.ok) {
        ReportWriteFailure(saved.written);
        return false;
    }
    changed_ = false;
    if (!IsHaze())
        FillMasks(mask_.name);
    return true;
}

bool frmAltMask::SaveChanged()
{
    // An unchanged mask needs no save and always counts as success.
    return !changed_ || Save();
}

void frmAltMask::MaskClicked()
{
    if (filling_)
        return;
    QListWidgetItem* item = lbxMasks->currentItem();
    const int record = item ? item->data(RecordNumberRole).toInt() : -1;
    // Reselecting the record already shown does nothing.
    if (!item || record == recordNumber_)
        return;
    const QString name = item->text();
    if (!SaveChanged()) {
        // The refused mask stays shown, its change still pending.
        ShowMask(mask_, recordNumber_);
        // ShowMask clears changed_, so the refused change is marked pending again.
        changed_ = true;
        return;
    }
    if (record == 0)
        ShowMask(data::HazeMask(working_), 0);
    else
        ShowMask(data::ReadAltitudeMask(folder_, record).value_or(data::ClearedMask(name)), record);
}

void frmAltMask::NewClicked()
{
    // A refused save keeps the current mask shown, and no new mask is started.
    if (!SaveChanged())
        return;
    const QString name = ui::AskText(QStringLiteral("Please enter a name for the new mask"), Title, this).trimmed();
    // A cancelled or blank prompt, or the haze name, leaves the previous mask shown.
    if (name.isEmpty() || data::IsHazeMaskName(name))
        return;
    ShowMask(data::ClearedMask(name), data::AltitudeMaskCount(folder_) + 1);
    // Marked as changed so leaving or OK saves the new mask even without edits. It gets record
    // count + 1, one past the last record.
    changed_ = true;
    filling_ = true;
    // The new mask has no list row yet, so the selection is cleared. Delete then reports "Nothing
    // Selected".
    lbxMasks->setCurrentRow(-1);
    filling_ = false;
    txtLevel[0]->setFocus(Qt::OtherFocusReason);
}

void frmAltMask::SaveClicked()
{
    // CurrentMask changes only when the save succeeds.
    if (Save())
        working_.CurrentMask = IsHaze() ? QString::fromLatin1(data::HazeMaskName) : mask_.name.trimmed();
}

void frmAltMask::DeleteClicked()
{
    // A new, unsaved mask has no selected row, so nothing is deleted.
    if (lbxMasks->currentRow() < 0) {
        ui::ShowMessage(QStringLiteral("Nothing Selected"));
        return;
    }
    if (IsHaze())
        return;
    const data::WriteResult deleted = data::DeleteAltitudeMask(folder_, recordNumber_);
    if (!deleted.ok) {
        ReportWriteFailure(deleted);
        return;
    }
    // Counted for done(), which compacts the file after more than 10 deletions.
    ++deletions_;
    // After a delete, the list selects the haze mask and the haze mask from the preferences is
    // shown.
    FillMasks(QString::fromLatin1(data::HazeMaskName));
    ShowMask(data::HazeMask(working_), 0);
}

void frmAltMask::OkClicked()
{
    // If the levels fail the check, the dialog closes without saving and the mask in use falls
    // back to haze.
    if (!data::CheckMaskLevels(mask_).isEmpty()) {
        // Levels that cannot be drawn: the graph falls back to the haze level.
        working_.CurrentMask = QString::fromLatin1(data::HazeMaskName);
        accept();
        return;
    }
    // A refused save keeps the dialog open.
    if (!SaveChanged())
        return;
    working_.CurrentMask = IsHaze() ? QString::fromLatin1(data::HazeMaskName) : mask_.name.trimmed();
    accept();
}

void frmAltMask::done(int result)
{
    // Runs for OK, Cancel and closing alike. A failed compaction is reported, but the dialog still
    // closes.
    if (deletions_ > 10) {
        const data::WriteResult compacted = data::CompactAltitudeMasks(folder_);
        if (!compacted.ok)
            ReportWriteFailure(compacted);
    }
    QDialog::done(result);
}

bool frmAltMask::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < data::MaskLevelCount; ++i) {
        if (watched == txtLevel[i] && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter moves up to the next level, from the last one open to OK.
                const bool next = i + 1 < data::MaskLevelCount && txtLevel[i + 1]->isEnabled();
                (next ? static_cast<QWidget*>(txtLevel[i + 1]) : cmdOK)->setFocus(Qt::TabFocusReason);
                // Enter is consumed so it does not reach the dialog's default-button handling.
                return true;
            }
        }
        if (watched == txtLevel[i] && event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus lost to another window or a popup does not commit the level. Moving to Cancel
            // skips the check too, so a refusal message cannot block cancelling. Focus moved by
            // Enter does commit the level through this path.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                && QApplication::focusWidget() != cmdCancel)
                LevelLeft(i);
        }
        // A disabled colour box, such as a haze level above 1, ignores double-clicks.
        if (watched == picColour[i] && event->type() == QEvent::MouseButtonDblClick && picColour[i]->isEnabled()) {
            ScreenColourChosen(i);
            return true;
        }
        // The print colour opens on a single click's release, unlike the screen colour's
        // double-click.
        if (watched == picPrintColour[i] && event->type() == QEvent::MouseButtonRelease
            && picPrintColour[i]->isEnabled()) {
            PrintColourChosen(i);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
