/*
 * Site editor built on RecordEditor. The constructor builds the common controls, adds the three
 * value boxes and the horizon button, then opens the list on the loaded site or on SITE. Listing,
 * counting, reading, deleting, compacting and writing all go to the sites-file functions under
 * Folder(). CheckShown runs the whole-entry check and keeps the accepted record in accepted_,
 * which WriteShown then writes at currentRecord_, so a write relies on a check that passed just
 * before it. hoursTyped_ is set by ValueEdited and cleared whenever a selection is shown; while it
 * is false, a new site's hours are estimated instead of checked.
 */
#include "dialogs/editors/frm_site.h"

#include "data/sites_file.h"
#include "dialogs/frm_horizon.h"
#include "ui/message_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The most characters the name box accepts.
constexpr int SiteNameWidth = 18;

// noneIsNothing makes OK treat the name "none" like an empty name. leaveCheck keeps its default,
// MarkInvalid, so a refused box stops another site from being picked until it is corrected.
RecordEditorTexts SiteTexts()
{
    RecordEditorTexts texts;
    texts.selectFirst = QStringLiteral(" Please select a site from the list \n    or choose Add Site first ");
    texts.nothingSelected = QStringLiteral("Nothing Selected");
    texts.nothingAtOk = QStringLiteral("Nothing Selected");
    texts.namePrompt = QStringLiteral("Please enter a name for the new site");
    texts.problem = QStringLiteral(" There is a problem with the current site. \n"
                                   "      Please correct it or delete the site.  ");
    texts.noneIsNothing = true;
    return texts;
}

} // namespace

// CurrentSite is what OK sets, and SITE is the name shown after a deletion or after an import that
// names no record. choosesObject is false, so ObjectChosen stays unset.
frmSite::frmSite(const QString& folder, const data::Preferences& working, data::Preferences& dialogPreferences,
                 const QString& loadedSite, QWidget* parent)
    : RecordEditor(folder, working, dialogPreferences,
                   {&data::Preferences::CurrentSite, &data::Preferences::SITE, false}, SiteTexts(), parent)
{
    setObjectName(QStringLiteral("frmSite"));
    setWindowTitle(QStringLiteral("Site Details"));
    BuildCommonControls(true, QStringLiteral("&Add New Site"), QStringLiteral("&Delete Site"), QStringLiteral("&OK"),
                        QStringLiteral("&Cancel"));
    txtName->setMaxLength(SiteNameWidth);
    cmdHorizon = new QPushButton(QStringLiteral("Custom &Horizon"), this);
    cmdHorizon->setObjectName(QStringLiteral("cmdHorizon"));

    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Site Name"), this), 0, 0);
    boxes->addWidget(txtName, 0, 1);
    txtWestLongitude = AddBox(boxes, 1, 0, QStringLiteral("West Longitude"), "txtWestLongitude");
    txtLatitude = AddBox(boxes, 2, 0, QStringLiteral("Latitude"), "txtLatitude");
    txtHoursFromUT = AddBox(boxes, 3, 0, QStringLiteral("Hours from UT"), "txtHoursFromUT");
    // Row 4 takes the spare height, which keeps the horizon button at the bottom of the column.
    boxes->setRowStretch(4, 1);
    boxes->addWidget(cmdHorizon, 5, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdOK, cmdCancel, cmdNew, cmdDelete})
        buttons->addWidget(button);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lbxNames, 0, 0);
    grid->addLayout(boxes, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    // namePrompts is true, so entering the name box also prompts while nothing is chosen. Enter
    // moves from longitude to latitude to hours, then to OK.
    SetValueBoxes({txtWestLongitude, txtLatitude, txtHoursFromUT}, true);
    connect(cmdHorizon, &QPushButton::clicked, this, [this] { OpenHorizon(); });

    // A blank loadedSite falls back to SITE. A name that is not in the file leaves nothing
    // selected.
    Open(loadedSite.trimmed().isEmpty() ? working.SITE : loadedSite);
}

data::RecordList frmSite::ListNames(const QString& selectName) const
{
    return data::FillSiteList(Folder(), selectName);
}

int frmSite::CountRecords() const
{
    return data::SiteCount(Folder());
}

void frmSite::ShowValues(int number)
{
    // A record that cannot be read shows the values of a default Site instead of failing.
    const data::Site site = data::ReadSite(Folder(), number).value_or(data::Site{});
    txtName->setText(site.name.trimmed());
    txtWestLongitude->setText(QString::number(site.westLongitude));
    txtLatitude->setText(QString::number(site.latitude));
    txtHoursFromUT->setText(QString::number(site.hoursFromUt));
}

void frmSite::SelectionShown(bool shown)
{
    // The flag is reset each time a site is shown or a new one is started, so a new site's hours
    // are estimated again until the user types them.
    hoursTyped_ = false;
    cmdHorizon->setEnabled(shown);
    // Unlike the object editors', "&Delete Site" stays enabled and says when nothing is chosen.
    cmdDelete->setEnabled(true);
}

data::WriteResult frmSite::DeleteRecord(int number) const
{
    return data::DeleteSite(Folder(), number);
}

data::WriteResult frmSite::CompactFile() const
{
    return data::CompactSites(Folder());
}

QLineEdit* frmSite::BoxOf(data::SiteField field) const
{
    // HoursFromUt falls out of the switch to the final return, and so would any value the switch
    // does not list.
    switch (field) {
    case data::SiteField::WestLongitude: return txtWestLongitude;
    case data::SiteField::Latitude: return txtLatitude;
    case data::SiteField::HoursFromUt: break;
    }
    return txtHoursFromUT;
}

bool frmSite::CheckShown()
{
    data::SiteEntry entry{txtName->text(), txtWestLongitude->text(), txtLatitude->text(), txtHoursFromUT->text()};
    // The hours of a new site are estimated from its longitude until the user types them.
    entry.estimateHours = currentRecord_ > recordCount_ && !hoursTyped_;
    // currentRecord_ > recordCount_ marks a site not yet written, because StartNewRecord sets it
    // one past the count.
    const data::SiteEntryCheck check = data::CheckSiteEntry(entry);
    // The estimate is put into the box whether or not the rest of the entry passes.
    if (check.estimate)
        txtHoursFromUT->setText(QString::number(*check.estimate));
    if (!check.accepted()) {
        ui::ShowMessage(check.message);
        // After the message, the focus goes to the box of the refused field.
        FocusLater(BoxOf(*check.refused));
        return false;
    }
    // Kept for WriteShown, which CheckAndWrite calls right after this returns true.
    accepted_ = check;
    return true;
}

data::WriteResult frmSite::WriteShown() const
{
    // For a new site, currentRecord_ is one past the last record, so the write appends it.
    return data::WriteSite(Folder(), accepted_.site, currentRecord_);
}

QString frmSite::CheckLeftBox(QLineEdit* box)
{
    // The name box has no check of its own here; CheckShown checks the whole entry later.
    if (box == txtWestLongitude)
        return data::CheckWestLongitude(box->text());
    if (box == txtLatitude)
        return data::CheckLatitude(box->text());
    // The hours of a new site are estimated at OK until the user types them.
    if (box == txtHoursFromUT && (hoursTyped_ || currentRecord_ <= recordCount_))
        return data::CheckHoursFromUt(box->text());
    return {};
}

void frmSite::ValueEdited(QLineEdit* box)
{
    // textEdited fires only for user edits, so the estimate that CheckShown puts in with setText
    // does not set this flag.
    if (box == txtHoursFromUT)
        hoursTyped_ = true;
}

// The skyline is kept under the site's name, so that it also serves a site not written yet.
void frmSite::OpenHorizon()
{
    OpenSkylineEditor(txtName->text().trimmed(), Working(), this);
}
