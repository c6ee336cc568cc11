/*
 * Edits the fixed-object positions of a folder through a RecordEditor. Right ascension and
 * declination are each entered as three sexagesimal parts, next to equinox and magnitude boxes,
 * and an extra button imports objects. The overrides supply file access, including compaction, and
 * the checks. CheckShown fills accepted_, which WriteShown writes at currentRecord_, so a write
 * needs a passed check first. BoxOf maps each FixedObjectField to its box, StartNewValues presets
 * a new object's equinox, and NameListTaken writes a changed object when the user returns to the
 * name list.
 */
#include "dialogs/editors/frm_position.h"

#include "data/positions_file.h"
#include "ui/message_box.h"

#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>
#include <utility>

namespace {

// Longest object name the name box lets the user type.
constexpr int ObjectNameWidth = 26;

// Unlike MeteorTexts, gives a problem text and leaves leaveCheck as RecordEditorTexts sets it.
RecordEditorTexts FixedTexts()
{
    RecordEditorTexts texts;
    texts.selectFirst = QStringLiteral("Please select an object from the list\n   or press the Add Object button ");
    texts.nothingSelected = QStringLiteral("Nothing selected");
    texts.nothingAtOk = QStringLiteral("Nothing selected");
    texts.namePrompt = QStringLiteral("Please enter a name for the new object");
    texts.problem = QStringLiteral(" There is a problem with the current Position. \n"
                                   "      Please correct it or use Delete Object.  ");
    return texts;
}

QString MagnitudeText(float magnitude)
{
    // A magnitude at or below UnknownMagnitude shows as an empty box instead of a number.
    return magnitude <= data::UnknownMagnitude ? QString() : QString::number(magnitude);
}

// The boxes of the sexagesimal parts: captions above, boxes beneath.
QGroupBox* PartsFrame(QWidget* parent, const QString& title, const std::array<const char*, 3>& captions,
                      const std::array<QLineEdit**, 3>& boxes, const std::array<const char*, 3>& names,
                      const std::array<int, 3>& widths)
{
    auto* frame = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(frame);
    // Column i gets caption i above box i. Each new box is stored through the matching pointer, so
    // the caller's members are set when this returns.
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QLatin1String(names[i]));
        box->setMaxLength(widths[i]);
        *boxes[i] = box;
        grid->addWidget(new QLabel(QLatin1String(captions[i]), frame), 0, i);
        grid->addWidget(box, 1, i);
    }
    return frame;
}

} // namespace

frmPosition::frmPosition(const QString& folder, const data::Preferences& working, data::Preferences& dialogPreferences,
                         QWidget* parent)
    : RecordEditor(folder, working, dialogPreferences,
                   {&data::Preferences::CurrentFixed, &data::Preferences::FIXED, true}, FixedTexts(), parent)
{
    setObjectName(QStringLiteral("frmPosition"));
    setWindowTitle(QStringLiteral("Fixed object positions"));
    BuildCommonControls(true, QStringLiteral("&New Object"), QStringLiteral("&Delete Object"), QStringLiteral("&OK"),
                        QStringLiteral("&Cancel"));
    txtName->setMaxLength(ObjectNameWidth);
    // An extra button beyond those BuildCommonControls makes; it sits last in the button row.
    cmdImport = new QPushButton(QStringLiteral("&Import Object"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));

    // The widths are those of the stored parts; a longer text would be cut when written.
    QGroupBox* ra = PartsFrame(this, QStringLiteral("Right Ascension"), {"Hour", "Min", "Sec"},
                               {&txtRaHours, &txtRaMinutes, &txtRaSeconds}, {"txtRaHours", "txtRaMinutes", "txtRaSeconds"},
                               {data::RaHoursWidth, data::MinutesWidth, data::RaSecondsWidth});
    QGroupBox* dec = PartsFrame(this, QStringLiteral("Declination"), {"Deg", "Min", "Sec"},
                                {&txtDecDegrees, &txtDecMinutes, &txtDecSeconds},
                                {"txtDecDegrees", "txtDecMinutes", "txtDecSeconds"},
                                {data::DecDegreesWidth, data::MinutesWidth, data::DecSecondsWidth});
    auto* values = new QGridLayout;
    values->addWidget(new QLabel(QStringLiteral("Object Name"), this), 0, 0);
    values->addWidget(txtName, 0, 1);
    values->addWidget(ra, 1, 0, 1, 2);
    values->addWidget(dec, 2, 0, 1, 2);
    txtEquinox = AddBox(values, 3, 0, QStringLiteral("Equinox"), "txtEquinox");
    // The equinoxes of the catalogues in use; any year may still be typed.
    txtEquinox->setCompleter(new QCompleter(QStringList{QStringLiteral("2000"), QStringLiteral("1950")}, txtEquinox));
    txtMagnitude = AddBox(values, 4, 0, QStringLiteral("Magnitude"), "txtMagnitude");
    // Extra height goes below the magnitude row, keeping the boxes at the top.
    values->setRowStretch(5, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdOK, cmdCancel, cmdNew, cmdDelete, cmdImport})
        buttons->addWidget(button);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lbxNames, 0, 0);
    grid->addLayout(values, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    // RA parts, Dec parts, equinox and magnitude, in screen order.
    SetValueBoxes({txtRaHours, txtRaMinutes, txtRaSeconds, txtDecDegrees, txtDecMinutes, txtDecSeconds, txtEquinox,
                   txtMagnitude},
                  true);
    connect(cmdImport, &QPushButton::clicked, this, [this] { ImportRecords(ImportContext::Fixed); });

    // A CurrentFixed holding only spaces counts as blank and falls back to FIXED. A non-blank one
    // is passed untrimmed.
    Open(working.CurrentFixed.trimmed().isEmpty() ? working.FIXED : working.CurrentFixed);
}

data::RecordList frmPosition::ListNames(const QString& selectName) const
{
    return data::FillFixedList(Folder(), selectName);
}

int frmPosition::CountRecords() const
{
    return data::FixedObjectCount(Folder());
}

void frmPosition::ShowValues(int number)
{
    // A record that cannot be read shows a default FixedObject.
    const data::FixedObject object = data::ReadFixedObject(Folder(), number).value_or(data::FixedObject{});
    txtName->setText(object.name.trimmed());
    // Stored parts are shown without surrounding spaces.
    txtRaHours->setText(object.raHours.trimmed());
    txtRaMinutes->setText(object.raMinutes.trimmed());
    txtRaSeconds->setText(object.raSeconds.trimmed());
    txtDecDegrees->setText(object.decDegrees.trimmed());
    txtDecMinutes->setText(object.decMinutes.trimmed());
    txtDecSeconds->setText(object.decSeconds.trimmed());
    txtEquinox->setText(QString::number(object.equinox));
    txtMagnitude->setText(MagnitudeText(object.magnitude));
}

data::WriteResult frmPosition::DeleteRecord(int number) const
{
    return data::DeleteFixedObject(Folder(), number);
}

data::WriteResult frmPosition::CompactFile() const
{
    // Compaction is passed to CompactFixedObjects, unlike the meteor editor, whose CompactFile
    // does nothing.
    return data::CompactFixedObjects(Folder());
}

QLineEdit* frmPosition::BoxOf(data::FixedObjectField field) const
{
    using F = data::FixedObjectField;
    // Magnitude, and any value outside the enumerators, falls to the final return, so a box is
    // always returned.
    switch (field) {
    case F::RaHours: return txtRaHours;
    case F::RaMinutes: return txtRaMinutes;
    case F::RaSeconds: return txtRaSeconds;
    case F::DecDegrees: return txtDecDegrees;
    case F::DecMinutes: return txtDecMinutes;
    case F::DecSeconds: return txtDecSeconds;
    case F::Equinox: return txtEquinox;
    case F::Magnitude: break;
    }
    return txtMagnitude;
}

bool frmPosition::CheckShown()
{
    // Empty minutes and seconds count as 0, and the boxes say so.
    for (QLineEdit* box : {txtRaMinutes, txtRaSeconds, txtDecMinutes, txtDecSeconds})
        if (box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
    // The boxes are zero-filled before this check, so they keep their 0 even when the check
    // refuses another box.
    const data::FixedObjectEntryCheck check = data::CheckFixedObjectEntry(
        {txtName->text(), txtRaHours->text(), txtRaMinutes->text(), txtRaSeconds->text(), txtDecDegrees->text(),
         txtDecMinutes->text(), txtDecSeconds->text(), txtEquinox->text(), txtMagnitude->text()});
    if (!check.accepted()) {
        ui::ShowMessage(check.message);
        // The refused field's box goes to FocusLater, and accepted_ keeps the last object that
        // passed.
        FocusLater(BoxOf(*check.refused));
        return false;
    }
    // WriteShown writes this object, not the texts in the boxes.
    accepted_ = check.object;
    return true;
}

data::WriteResult frmPosition::WriteShown() const
{
    return data::WriteFixedObject(Folder(), accepted_, currentRecord_);
}

QString frmPosition::CheckLeftBox(QLineEdit* box)
{
    using F = data::FixedObjectField;
    // Boxes outside this list, such as txtName, get the empty string at the end.
    for (F field : {F::RaHours, F::RaMinutes, F::RaSeconds, F::DecDegrees, F::DecMinutes, F::DecSeconds, F::Equinox,
                    F::Magnitude})
        if (BoxOf(field) == box) {
            // An empty part is taken as 0 and an empty equinox as 2000 when the object is written.
            const bool mayBeEmpty = field != F::RaHours && field != F::DecDegrees;
            // Hours and degrees are checked even when empty. For example, an empty minutes box
            // passes here, while an empty hours box goes on to CheckFixedObjectField.
            if (mayBeEmpty && box->text().trimmed().isEmpty())
                return {};
            return data::CheckFixedObjectField(field, box->text());
        }
    return {};
}

QString frmPosition::SelectFirstMessage(QLineEdit* box) const
{
    // The name box gets wording that names the Add Object button; every other box gets the base
    // class's message.
    if (box == txtName)
        return QStringLiteral("Please select an object from the list\n           or choose Add Object");
    return RecordEditor::SelectFirstMessage(box);
}

// The user goes back to the list: the object shown is written before another is picked.
void frmPosition::NameListTaken()
{
    // Nothing is written when the shown object has not changed.
    if (changed_)
        CheckAndWrite();
}

void frmPosition::StartNewValues()
{
    // A new object starts with NewObjectEquinox in the equinox box.
    txtEquinox->setText(QString::number(data::NewObjectEquinox));
}

