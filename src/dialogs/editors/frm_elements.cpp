/*
 * Edits the moving-object orbital element records on top of RecordEditor, supplying the hooks the
 * base calls: listing, counting, showing, checking, writing, deleting, compacting and naming a new
 * record. The date is entered in one Julian box or in year, month and day boxes, chosen once from
 * dateRules. The date-box pointers that are not used stay null, and later code tests txtJulianDate
 * to tell which layout is in use. Each record's style, minor planet or comet, sets the date and
 * distance captions and hides the mean anomaly for comets. CheckShown gathers every box's text,
 * checks it and keeps the result in accepted_, which WriteShown then writes to currentRecord_.
 */
#include "dialogs/editors/frm_elements.h"

#include "data/element_date_entry.h"
#include "data/elements_file.h"
#include "dialogs/editors/frm_new_object.h"
#include "ui/message_box.h"
#include "ui/modal_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <tuple>

namespace {

// Limits the name box to 26 characters.
constexpr int ObjectNameWidth = 26;

RecordEditorTexts MovingTexts()
{
    // Fills the base editor's messages and its leave-check setting for moving objects.
    RecordEditorTexts texts;
    texts.selectFirst = QStringLiteral("Please select an object from the list\n   or press the New Object button ");
    texts.nothingSelected = QStringLiteral("Please select an object first");
    texts.nothingAtOk = QStringLiteral("Nothing Selected");
    texts.noneIsNothing = true;
    texts.leaveCheck = LeaveCheck::WhileChanged;
    return texts;
}

QString NumberText(double value)
{
    // Doubles keep 12 significant digits, so a Julian date such as 2451545.5 shows in full.
    return QString::number(value, 'g', 12);
}

// Singles as their seven digits hold them: -0.12, not -0.119999997.
QString NumberText(float value)
{
    return QString::number(value, 'g', 7);
}

} // namespace

frmElements::frmElements(const QString& folder, const data::Preferences& working, data::Preferences& dialogPreferences,
                         const data::DateEntryRules& dateRules, QWidget* parent)
    : RecordEditor(folder, working, dialogPreferences,
                   {&data::Preferences::CurrentMoving, &data::Preferences::MOVING, true}, MovingTexts(), parent), dateRules_(dateRules)
{
    setObjectName(QStringLiteral("frmElements"));
    setWindowTitle(QStringLiteral("Moving object elements"));
    BuildCommonControls(true, QStringLiteral("&New Object"), QStringLiteral("&Delete Object"), QStringLiteral("&OK"),
                        QStringLiteral("&Cancel"));
    txtName->setMaxLength(ObjectNameWidth);
    cmdImport = new QPushButton(QStringLiteral("&Import Object"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));

    auto* values = new QGridLayout;
    values->addWidget(new QLabel(QStringLiteral("Object Name"), this), 0, 0);
    values->addWidget(txtName, 0, 1, 1, 3);
    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    values->addWidget(lblDate, 1, 0);
    std::vector<QLineEdit*> dateBoxes;
    // The date layout is fixed here for the dialog's lifetime.
    if (dateRules_.julianStyle) {
        txtJulianDate = new QLineEdit(this);
        txtJulianDate->setObjectName(QStringLiteral("txtJulianDate"));
        values->addWidget(txtJulianDate, 1, 1, 1, 3);
        dateBoxes = {txtJulianDate};
    } else {
        int column = 1;
        // Each tuple holds the address of a member pointer, so the loop can create and store each
        // box.
        for (auto [box, caption, name] : {std::tuple{&txtYear, "yyyy", "txtYear"}, std::tuple{&txtMonth, "mm", "txtMonth"},
                                          std::tuple{&txtDay, "dd.0000", "txtDay"}}) {
            *box = new QLineEdit(this);
            (*box)->setObjectName(QLatin1String(name));
            (*box)->setPlaceholderText(QLatin1String(caption));
            (*box)->setToolTip(QLatin1String(caption));
            values->addWidget(*box, 1, column++);
            dateBoxes.push_back(*box);
        }
    }
    // Makes a value box with its caption label as buddy, and can hand the label back for later
    // caption or visibility changes.
    const auto addRow = [&](int row, const QString& caption, const char* name, QLabel** label = nullptr) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        auto* text = new QLabel(caption, this);
        text->setBuddy(box);
        if (label)
            *label = text;
        values->addWidget(text, row, 0);
        values->addWidget(box, row, 1, 1, 3);
        return box;
    };
    txtMeanAnomaly = addRow(2, QStringLiteral("Mean Anomaly"), "txtMeanAnomaly", &lblMeanAnomaly);
    txtArgumentOfPerihelion = addRow(3, QStringLiteral("Argument of Perihelion"), "txtArgumentOfPerihelion");
    txtAscendingNode = addRow(4, QStringLiteral("Ascending Node"), "txtAscendingNode");
    txtInclination = addRow(5, QStringLiteral("Inclination"), "txtInclination");
    txtEccentricity = addRow(6, QStringLiteral("Eccentricity"), "txtEccentricity");
    // The distance caption is left empty here and set by SetStyle, because it depends on the
    // style.
    txtDistance = addRow(7, QString(), "txtDistance", &lblDistance);
    lblDistance->setObjectName(QStringLiteral("lblDistance"));
    txtAbsoluteMagnitude = addRow(8, QStringLiteral("Absolute Magnitude"), "txtAbsoluteMagnitude");
    txtMagnitudeConstant = addRow(9, QStringLiteral("Magnitude Constant"), "txtMagnitudeConstant");
    lblStyle = new QLabel(this);
    lblStyle->setObjectName(QStringLiteral("lblStyle"));
    values->addWidget(lblStyle, 10, 1, 1, 3);
    values->setRowStretch(11, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdOK, cmdCancel, cmdNew, cmdDelete, cmdImport})
        buttons->addWidget(button);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lbxNames, 0, 0);
    grid->addLayout(values, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    // The date boxes come first, followed by the value boxes, in one list for the base editor.
    std::vector<QLineEdit*> boxes = dateBoxes;
    for (QLineEdit* box : {txtMeanAnomaly, txtArgumentOfPerihelion, txtAscendingNode, txtInclination, txtEccentricity,
                           txtDistance, txtAbsoluteMagnitude, txtMagnitudeConstant})
        boxes.push_back(box);
    SetValueBoxes(boxes, true);
    connect(cmdImport, &QPushButton::clicked, this, [this] { ImportRecords(ImportContext::Moving); });
    connect(txtName, &QLineEdit::editingFinished, this, [this] {
        const QString name = txtName->text().trimmed();
        // Only a warning: editing continues. It is skipped while Cancel has focus and while
        // nothing has changed.
        if (changed_ && (name.isEmpty() || name == QLatin1String("none")) && !CancelFocused())
            ui::ShowMessage(QStringLiteral("Please Check Name"));
    });

    // The preferred style applies until a record is shown, because ShowValues sets the style from
    // each record.
    SetStyle(data::IsOn(working.PREFERCOMET) ? astro::CometStyle : astro::MinorPlanetStyle);
    Open(working.CurrentMoving.trimmed().isEmpty() ? working.MOVING : working.CurrentMoving);
}

void frmElements::SetStyle(char style)
{
    // Any style other than minor planet is treated as comet, so an unknown letter shows comet
    // captions.
    style_ = style == astro::MinorPlanetStyle ? astro::MinorPlanetStyle : astro::CometStyle;
    const bool minorPlanet = style_ == astro::MinorPlanetStyle;
    using F = data::ElementsField;
    lblDate->setText(data::ElementsFieldCaption(F::Date, style_, dateRules_.julianStyle));
    lblDistance->setText(data::ElementsFieldCaption(F::Distance, style_, dateRules_.julianStyle));
    lblStyle->setText(minorPlanet ? QStringLiteral("Minor Planet Style") : QStringLiteral("Comet style"));
    txtMeanAnomaly->setHidden(!minorPlanet);
    lblMeanAnomaly->setHidden(!minorPlanet);
}

data::RecordList frmElements::ListNames(const QString& selectName) const
{
    return data::FillMovingList(Folder(), selectName);
}

int frmElements::CountRecords() const
{
    return data::MovingObjectCount(Folder());
}

void frmElements::ShowDate(double julian)
{
    if (txtJulianDate) {
        // A Julian date of 0 means no date, and the box or boxes are left blank.
        txtJulianDate->setText(julian == 0 ? QString() : NumberText(julian));
        return;
    }
    const data::DateParts parts = julian == 0 ? data::DateParts{} : data::JulianToParts(julian);
    txtYear->setText(parts.year);
    txtMonth->setText(parts.month);
    txtDay->setText(parts.day);
}

void frmElements::ShowValues(int number)
{
    // A record that cannot be read is shown as default elements.
    const astro::OrbitalElements elements = data::ReadOrbitalElements(Folder(), number).value_or(astro::OrbitalElements{});
    SetStyle(elements.style);
    // A minor planet shows its epoch, mean anomaly and semi-major axis. A comet shows its
    // perihelion date and perihelion distance, with mean anomaly blank.
    const bool minorPlanet = style_ == astro::MinorPlanetStyle;
    txtName->setText(QString::fromStdString(elements.name).trimmed());
    ShowDate(minorPlanet ? elements.epoch : elements.perihelionDate);
    txtMeanAnomaly->setText(minorPlanet ? NumberText(elements.meanAnomaly) : QString());
    txtArgumentOfPerihelion->setText(NumberText(elements.argumentOfPerihelion));
    txtAscendingNode->setText(NumberText(elements.ascendingNode));
    txtInclination->setText(NumberText(elements.inclination));
    txtEccentricity->setText(NumberText(elements.eccentricity));
    txtDistance->setText(NumberText(minorPlanet ? elements.semiMajorAxis : elements.perihelionDistance));
    // An absolute magnitude not above NoValue shows as an empty box.
    txtAbsoluteMagnitude->setText(elements.absoluteMagnitude > astro::NoValue ? NumberText(elements.absoluteMagnitude)
                                                                             : QString());
    // Only the value that stands for "unknown" shows as an empty box: a minor planet's slope
    // between -1 and 0 is shown, and written back, as it is.
    txtMagnitudeConstant->setText(elements.magnitudeConstant == data::UnknownMagnitudeConstant
                                      ? QString()
                                      : NumberText(elements.magnitudeConstant));
}

data::WriteResult frmElements::DeleteRecord(int number) const
{
    return data::DeleteMovingObject(Folder(), number);
}

data::WriteResult frmElements::CompactFile() const
{
    return data::CompactMovingObjects(Folder());
}

QLineEdit* frmElements::BoxOf(data::ElementsField field) const
{
    using F = data::ElementsField;
    switch (field) {
    // A date refusal focuses the Julian box or, in the three-box layout, the year box.
    case F::Date: return txtJulianDate ? txtJulianDate : txtYear;
    case F::MeanAnomaly: return txtMeanAnomaly;
    case F::ArgumentOfPerihelion: return txtArgumentOfPerihelion;
    case F::AscendingNode: return txtAscendingNode;
    case F::Inclination: return txtInclination;
    case F::Eccentricity: return txtEccentricity;
    case F::Distance: return txtDistance;
    case F::AbsoluteMagnitude: return txtAbsoluteMagnitude;
    // MagnitudeConstant, like any value not matched above, maps to the magnitude constant box.
    case F::MagnitudeConstant: break;
    }
    return txtMagnitudeConstant;
}

bool frmElements::CheckShown()
{
    data::ElementsEntry entry;
    entry.style = style_;
    entry.name = txtName->text();
    if (txtJulianDate)
        entry.julianDate = txtJulianDate->text();
    else
        entry.date = {txtYear->text(), txtMonth->text(), txtDay->text()};
    entry.meanAnomaly = txtMeanAnomaly->text();
    entry.argumentOfPerihelion = txtArgumentOfPerihelion->text();
    entry.ascendingNode = txtAscendingNode->text();
    entry.inclination = txtInclination->text();
    entry.eccentricity = txtEccentricity->text();
    entry.distance = txtDistance->text();
    entry.absoluteMagnitude = txtAbsoluteMagnitude->text();
    entry.magnitudeConstant = txtMagnitudeConstant->text();
    const data::ElementsEntryCheck check = data::CheckElementsEntry(entry, dateRules_);
    // Every refusal is reported, and the first one's field gets the focus.
    for (const data::ElementsRefusal& refusal : check.refusals)
        ui::ShowMessage(refusal.message);
    if (!check.accepted()) {
        FocusLater(BoxOf(check.refusals.front().field));
        return false;
    }
    // Warnings are shown only once the entry is accepted.
    for (const QString& warning : check.warnings)
        ui::ShowMessage(warning);
    // WriteShown writes this checked record, not the box texts.
    accepted_ = check.elements;
    return true;
}

data::WriteResult frmElements::WriteShown() const
{
    return data::WriteOrbitalElements(Folder(), accepted_, currentRecord_);
}

// Elements are written at OK only: an unsaved change is dropped when another object is shown,
// after the user agrees.
bool frmElements::LeaveShownRecord(bool)
{
    return AbandonChanges(QStringLiteral("Abandon changes to current object ??"));
}

QString frmElements::AskNewName()
{
    frmNewObject dialog(data::IsOn(Working().PREFERCOMET), this);
    ui::ExecModal(dialog);
    // Remembers the chosen style so StartNewValues can apply it to the blank record.
    newStyle_ = dialog.Style();
    return dialog.Name();
}

void frmElements::StartNewValues()
{
    SetStyle(newStyle_);
}

QString frmElements::CheckLeftBox(QLineEdit* box)
{
    // The Julian date is read together with the date caption, which depends on the style.
    if (box == txtJulianDate)
        return data::ReadElementJulianDate(box->text(), lblDate->text()).message;
    if (box == txtYear)
        return data::CheckElementDateBox(data::ElementDateBox::Year, box->text());
    if (box == txtMonth)
        return data::CheckElementDateBox(data::ElementDateBox::Month, box->text());
    using F = data::ElementsField;
    for (F field : {F::MeanAnomaly, F::ArgumentOfPerihelion, F::AscendingNode, F::Inclination, F::Eccentricity,
                    F::Distance, F::AbsoluteMagnitude, F::MagnitudeConstant})
        if (BoxOf(field) == box)
            return data::CheckElementsValue(field, style_, box->text());
    // Boxes not matched above, such as the day and name boxes, get an empty text.
    return {};
}

