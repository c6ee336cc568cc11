/*
 * Edits the meteor-stream records of a data folder through a RecordEditor. The constructor builds
 * a name box and thirteen value boxes in four frames, hands the boxes to the base class and opens
 * a stream. The overrides supply reading, listing, counting and deleting for the base editor, and
 * the checks. CheckShown fills accepted_, and WriteShown writes it at currentRecord_, so a write
 * needs a passed check first. BoxOf maps each MeteorField to its box, both for refusals from the
 * whole-record check and for CheckLeftBox when a single box is left.
 */
#include "dialogs/editors/frm_meteor.h"

#include "data/meteor_streams_file.h"
#include "ui/message_box.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>

namespace {

// Longest stream name the name box lets the user type.
constexpr int StreamNameWidth = 26;
using F = data::MeteorField;
// All thirteen value fields in the order their boxes appear on screen, frame by frame. The
// constructor passes the boxes to SetValueBoxes in this order, and CheckLeftBox scans this list to
// find the field a box belongs to.
constexpr std::array<F, 13> Fields = {F::SolarLongitude, F::Zhr,        F::RaHours,     F::RaMinutes,    F::Declination,
                                      F::DailyRa,        F::DailyDec,   F::DaysBefore,  F::DaysAfter,    F::MainSlope,
                                      F::BackgroundZhr,  F::SlopeBefore, F::SlopeAfter};

// Wording for the base editor's prompts. Unlike FixedTexts, it sets leaveCheck and gives no
// problem text.
RecordEditorTexts MeteorTexts()
{
    RecordEditorTexts texts;
    texts.selectFirst = QStringLiteral("Please select an stream from the list\n   or press the New stream button ");
    texts.nothingSelected = QStringLiteral("Nothing selected");
    texts.nothingAtOk = QStringLiteral("Nothing selected");
    texts.namePrompt = QStringLiteral("Please enter a name for the new stream");
    texts.leaveCheck = LeaveCheck::KeepFocus;
    return texts;
}

// A number with at least `fewest` and at most `most` decimals, as the stream editor's patterns
// show them (" ##0.0##", "#0.00"); `leadingSpace` for the patterns that begin with one.
QString Formatted(double value, int fewest, int most, bool leadingSpace = false)
{
    QString text = QString::number(value, 'f', most);
    // Starts from the most decimals and drops trailing zeros, but never goes below `fewest`. For
    // example, 1.5 with 1 and 3 gives "1.500", then "1.50", then "1.5"; the count has reached 1
    // there, so the loop stops.
    while (most-- > fewest && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    // A bare point is left only when `fewest` is 0. For example, 10 with 0 and 2 goes "10.00",
    // "10.0", "10." and ends as "10". With `most` 0, QString::number rounds and writes no point at
    // all.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return leadingSpace ? QLatin1Char(' ') + text : text;
}

// The boxes that count as 0 when left empty.
bool EmptyMeansZero(F field)
{
    // Solar longitude, ZHR and background ZHR. Every other field is checked by CheckLeftBox even
    // when empty.
    return field == F::SolarLongitude || field == F::Zhr || field == F::BackgroundZhr;
}

} // namespace

frmMeteor::frmMeteor(const QString& folder, const data::Preferences& working, data::Preferences& dialogPreferences,
                     QWidget* parent)
    : RecordEditor(folder, working, dialogPreferences,
                   {&data::Preferences::CurrentMeteor, &data::Preferences::METEORSTREAM, true}, MeteorTexts(), parent)
{
    setObjectName(QStringLiteral("frmMeteor"));
    setWindowTitle(QStringLiteral("Meteor streams"));
    BuildCommonControls(false, QStringLiteral("New Stream"), QStringLiteral("Delete Stream"), QStringLiteral("OK"),
                        QStringLiteral("Cancel"));
    txtName->setMaxLength(StreamNameWidth);

    // Makes a titled group box with its own grid. The structured bindings below unpack the pair
    // into the frame and the grid its boxes are placed on.
    const auto frame = [this](const QString& title) {
        auto* box = new QGroupBox(title, this);
        return std::pair{box, new QGridLayout(box)};
    };
    auto [maximum, maximumGrid] = frame(QStringLiteral("Maximum"));
    txtSolarLongitude = AddBox(maximumGrid, 0, 0, QStringLiteral("Solar longitude"), "txtSolarLongitude");
    txtZhr = AddBox(maximumGrid, 1, 0, QStringLiteral("Zenithal hourly rate"), "txtZhr");
    // Right ascension takes two boxes, hours and minutes, on one row with H and M labels. It is
    // therefore built by hand rather than through AddBox, which is given one caption and one box
    // name per call.
    maximumGrid->addWidget(new QLabel(QStringLiteral("Right Ascension"), maximum), 2, 0);
    auto* ra = new QHBoxLayout;
    txtRaHours = new QLineEdit(maximum);
    txtRaHours->setObjectName(QStringLiteral("txtRaHours"));
    txtRaMinutes = new QLineEdit(maximum);
    txtRaMinutes->setObjectName(QStringLiteral("txtRaMinutes"));
    ra->addWidget(txtRaHours);
    ra->addWidget(new QLabel(QStringLiteral("H"), maximum));
    ra->addWidget(txtRaMinutes);
    ra->addWidget(new QLabel(QStringLiteral("M"), maximum));
    maximumGrid->addLayout(ra, 2, 1);
    txtDeclination = AddBox(maximumGrid, 3, 0, QStringLiteral("Declination"), "txtDeclination");
    auto [motion, motionGrid] = frame(QStringLiteral("Daily motion near maximum"));
    txtDailyRa = AddBox(motionGrid, 0, 0, QStringLiteral(" RA  degrees"), "txtDailyRa");
    txtDailyDec = AddBox(motionGrid, 1, 0, QStringLiteral("Dec degrees"), "txtDailyDec");
    auto [limits, limitsGrid] = frame(QStringLiteral("Stream limits"));
    txtDaysBefore = AddBox(limitsGrid, 0, 0, QStringLiteral("Days before max"), "txtDaysBefore");
    txtDaysAfter = AddBox(limitsGrid, 1, 0, QStringLiteral("Days after"), "txtDaysAfter");
    auto [rates, ratesGrid] = frame(QStringLiteral("Stream rate factors"));
    txtMainSlope = AddBox(ratesGrid, 0, 0, QStringLiteral("Main slope"), "txtMainSlope");
    txtBackgroundZhr = AddBox(ratesGrid, 1, 0, QStringLiteral("Background  ZHR"), "txtBackgroundZhr");
    txtSlopeBefore = AddBox(ratesGrid, 2, 0, QStringLiteral("Slope before"), "txtSlopeBefore");
    txtSlopeAfter = AddBox(ratesGrid, 3, 0, QStringLiteral("Slope after"), "txtSlopeAfter");

    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("Stream name"), this));
    name->addWidget(txtName);
    auto* values = new QGridLayout;
    values->addLayout(name, 0, 0, 1, 2);
    values->addWidget(maximum, 1, 0);
    values->addWidget(motion, 1, 1);
    values->addWidget(limits, 2, 0);
    values->addWidget(rates, 2, 1);
    auto* buttons = new QHBoxLayout;
    // The buttons whose captions were passed to BuildCommonControls are placed left to right in
    // this order.
    for (QPushButton* button : {cmdOK, cmdCancel, cmdNew, cmdDelete})
        buttons->addWidget(button);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lbxNames, 0, 0);
    grid->addLayout(values, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    // The boxes are collected through BoxOf, so their order follows Fields rather than the
    // construction order above.
    std::vector<QLineEdit*> boxes;
    for (F field : Fields)
        boxes.push_back(BoxOf(field));
    SetValueBoxes(boxes, false);

    // A CurrentMeteor holding only spaces counts as blank and falls back to METEORSTREAM. A
    // non-blank one is passed untrimmed.
    Open(working.CurrentMeteor.trimmed().isEmpty() ? working.METEORSTREAM : working.CurrentMeteor);
}

data::RecordList frmMeteor::ListNames(const QString& selectName) const
{
    return data::FillMeteorList(Folder(), selectName);
}

int frmMeteor::CountRecords() const
{
    return data::MeteorStreamCount(Folder());
}

void frmMeteor::ShowValues(int number)
{
    // A record that cannot be read shows a default MeteorStream, instead of leaving the previous
    // values in the boxes.
    const astro::MeteorStream stream = data::ReadMeteorStream(Folder(), number).value_or(astro::MeteorStream{});
    txtName->setText(QString::fromStdString(stream.name).trimmed());
    // Each value is shown with the decimals its box expects. A solar longitude of 140.5 shows as "
    // 140.5", a declination of 58 as " 58.0", 3 days as "3" and a slope of 2.5 as "2.50".
    txtSolarLongitude->setText(Formatted(stream.solarLongitude, 1, 3, true));
    // The radiant RA is split into whole hours and minutes for its two boxes.
    const data::HoursAndMinutes ra = data::RadiantRaParts(stream.radiantRa);
    txtRaHours->setText(QString::number(ra.hours));
    txtRaMinutes->setText(QString::number(ra.minutes));
    txtDeclination->setText(Formatted(stream.radiantDec, 1, 1, true));
    txtDailyRa->setText(Formatted(stream.dailyRa, 1, 2, true));
    txtDailyDec->setText(Formatted(stream.dailyDec, 1, 2, true));
    // The ZHR values go through QString::number with no decimal pattern.
    txtZhr->setText(QString::number(stream.zhr));
    txtBackgroundZhr->setText(QString::number(stream.backgroundZhr));
    txtDaysBefore->setText(Formatted(stream.daysBefore, 0, 0));
    txtDaysAfter->setText(Formatted(stream.daysAfter, 0, 0));
    txtMainSlope->setText(Formatted(stream.mainSlope, 2, 2));
    txtSlopeBefore->setText(Formatted(stream.slopeBefore, 2, 2));
    txtSlopeAfter->setText(Formatted(stream.slopeAfter, 2, 2));
}

data::WriteResult frmMeteor::DeleteRecord(int number) const
{
    return data::DeleteMeteorStream(Folder(), number);
}

// Deleted streams stay in METEOR.DAT as blank records.
data::WriteResult frmMeteor::CompactFile() const
{
    // Returns success without any file access.
    return {true, {}};
}

QLineEdit* frmMeteor::BoxOf(data::MeteorField field) const
{
    // The switch lists every field except SlopeAfter, which breaks out to the final return. Any
    // value outside the enumerators does the same, so a box is always returned.
    switch (field) {
    case F::SolarLongitude: return txtSolarLongitude;
    case F::RaHours: return txtRaHours;
    case F::RaMinutes: return txtRaMinutes;
    case F::Declination: return txtDeclination;
    case F::DailyRa: return txtDailyRa;
    case F::DailyDec: return txtDailyDec;
    case F::Zhr: return txtZhr;
    case F::DaysBefore: return txtDaysBefore;
    case F::DaysAfter: return txtDaysAfter;
    case F::MainSlope: return txtMainSlope;
    case F::BackgroundZhr: return txtBackgroundZhr;
    case F::SlopeBefore: return txtSlopeBefore;
    case F::SlopeAfter: break;
    }
    return txtSlopeAfter;
}

bool frmMeteor::CheckShown()
{
    const auto text = [this](F field) { return BoxOf(field)->text(); };
    // All fourteen texts are checked together. The braces fill the entry in the order its type
    // declares, and that order differs from Fields: ZHR comes after daily Dec here.
    const data::MeteorStreamEntryCheck check = data::CheckMeteorStreamEntry(
        {txtName->text(), text(F::SolarLongitude), text(F::RaHours), text(F::RaMinutes), text(F::Declination),
         text(F::DailyRa), text(F::DailyDec), text(F::Zhr), text(F::DaysBefore), text(F::DaysAfter),
         text(F::MainSlope), text(F::BackgroundZhr), text(F::SlopeBefore), text(F::SlopeAfter)});
    if (!check.accepted()) {
        ui::ShowMessage(check.message);
        // On refusal the message is shown and the refused field's box is handed to FocusLater.
        // Nothing is stored, so accepted_ keeps the last record that passed.
        FocusLater(BoxOf(*check.refused));
        return false;
    }
    // Kept for WriteShown, which writes this record rather than reading the boxes again.
    accepted_ = check.stream;
    return true;
}

data::WriteResult frmMeteor::WriteShown() const
{
    return data::WriteMeteorStream(Folder(), accepted_, currentRecord_);
}

bool frmMeteor::LeaveShownRecord(bool forNew)
{
    // Moving to a new stream keeps the base class's handling. Any other leave asks with the stream
    // wording.
    if (forNew)
        return RecordEditor::LeaveShownRecord(forNew);
    return AbandonChanges(QStringLiteral("Abandon changes to current stream ??"));
}

QString frmMeteor::CheckLeftBox(QLineEdit* box)
{
    // Boxes outside Fields, such as txtName, fall through to the empty string at the end.
    for (F field : Fields)
        if (BoxOf(field) == box) {
            // An empty solar longitude, ZHR or background ZHR is let through at once. Spaces alone
            // count as empty.
            if (EmptyMeansZero(field) && box->text().trimmed().isEmpty())
                return {};
            // Every other box in Fields, empty or not, gets the text of the per-field check.
            return data::CheckMeteorField(field, box->text());
        }
    return {};
}
