/*
 * Edits one import format and saves it under recordNumber_. The controls are built once,
 * ShowFormat copies format_ into them, and every edit calls MarkChanged. MarkChanged sets changed_
 * only when loading_ is false, so filling the controls from code marks nothing. RefreshColumns
 * refills the field lists of the columns whenever the element type, a field count or the separator
 * changes. On OK, FormatFromControls and ApplyEditedColumns turn the controls back into a format,
 * which is saved and becomes format_ only if both steps succeed. FormatEditorCaption names the
 * kind of format for the window title.
 */
#include "dialogs/import_export/frm_import_format.h"

#include "data/import/format_editing.h"
#include "data/import/formats_file.h"
#include "data/import/import_vocabulary.h"
#include "ui/message_box.h"
#include "ui/named_control.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using ui::Named;

// The columns are laid out in blocks of this many rows, placed side by side; e.g. column index 13
// lands in row 4 of the block starting at grid column 3.
constexpr int ColumnsPerBlock = 10;

QLineEdit* TemplateBox(QWidget* parent, const char* name)
{
    auto* box = Named(new QLineEdit(parent), QLatin1String(name));
    // Template text longer than FormatTemplateWidth cannot be typed.
    box->setMaxLength(data::FormatTemplateWidth);
    return box;
}

bool IsMoving(const data::ImportFormat& format)
{
    // Only types "C" and "M" count as moving; ShowFormat treats "F" as fixed, and "S" shows
    // neither the moving nor the fixed frames.
    return format.type == QLatin1String("C") || format.type == QLatin1String("M");
}

// A frame of " 1 field", " 2 fields", " 3 fields" options, the first with its template box.
QGroupBox* FieldCountFrame(QWidget* parent, const QString& caption, const char* part, QRadioButton** options,
                           int count, QLineEdit* templateBox, const QString& templateHint = {})
{
    auto* frame = Named(new QGroupBox(caption, parent), QStringLiteral("fra") + QLatin1String(part));
    auto* grid = new QGridLayout(frame);
    const char* captions[] = {" 1 field", " 2 fields", " 3 fields"};
    for (int i = 0; i < count; ++i) {
        // With two options the choices are 1 and 3 fields; e.g. i = 1 gives fields = 3, the
        // caption " 3 fields" and the name "optDateFields3". With three options, i maps to i + 1.
        // options must have count slots.
        const int fields = count == 2 ? (i == 0 ? 1 : 3) : i + 1;
        options[i] = Named(new QRadioButton(QLatin1String(captions[fields - 1]), frame),
                           QStringLiteral("opt%1Fields%2").arg(QLatin1String(part)).arg(fields));
        grid->addWidget(options[i], i, 0);
    }
    // The template box is moved into the frame, in the first row beside the first option.
    templateBox->setParent(frame);
    grid->addWidget(templateBox, 0, 1);
    if (!templateHint.isEmpty())
        grid->addWidget(new QLabel(templateHint, frame), 0, 2);
    return frame;
}

int CheckedCount(const std::array<QRadioButton*, 3>& options)
{
    // Returns the 1-based position of the first checked option; with none checked it falls back to
    // one field.
    for (int i = 0; i < 3; ++i) {
        if (options[static_cast<std::size_t>(i)]->isChecked())
            return i + 1;
    }
    return 1;
}

} // namespace

QString FormatEditorCaption(const data::ImportFormat& format)
{
    // Any type other than C, M or S gets the fixed-object caption.
    const QString kind = IsMoving(format)                          ? QStringLiteral("Moving object import format ")
                         : format.type == QLatin1String("S") ? QStringLiteral("Site import format ")
                                                             : QStringLiteral("Fixed object import format ");
    return kind + format.name.trimmed();
}

frmImportFormat::frmImportFormat(const QString& folder, const data::ImportFormat& format, int recordNumber,
                                 QWidget* parent)
    : QDialog(parent), folder_(folder), format_(format), recordNumber_(recordNumber)
{
    setObjectName(QStringLiteral("frmImportFormat"));
    setWindowTitle(FormatEditorCaption(format_));
    BuildControls();
    ShowFormat();
    // Only user edits made after this point mark the format changed.
    loading_ = false;
}

void frmImportFormat::BuildControls()
{
    updHeaderLines = Named(new QSpinBox(this), QStringLiteral("updHeaderLines"));
    // The header-line count can range from 0 to LargestFormatCount.
    updHeaderLines->setRange(0, data::LargestFormatCount);
    cboSeparator = Named(new QComboBox(this), QStringLiteral("cboSeparator"));
    for (const char* name : data::SeparatorNames)
        cboSeparator->addItem(QLatin1String(name));

    fraElementType = Named(new QGroupBox(QStringLiteral("Element type"), this), QStringLiteral("fraElementType"));
    optComet = Named(new QRadioButton(QStringLiteral(" Comet"), fraElementType), QStringLiteral("optComet"));
    optMinorPlanet =
        Named(new QRadioButton(QStringLiteral(" Minor planet"), fraElementType), QStringLiteral("optMinorPlanet"));
    auto* elementTypes = new QVBoxLayout(fraElementType);
    elementTypes->addWidget(optComet);
    elementTypes->addWidget(optMinorPlanet);

    txtDateTemplate = TemplateBox(this, "txtDateTemplate");
    // The two date buttons come back through this local array and are kept as the one-field and
    // three-field options.
    QRadioButton* dateOptions[2] = {};
    fraDate = FieldCountFrame(this, QStringLiteral("Date format"), "Date", dateOptions, 2, txtDateTemplate,
                              QStringLiteral("( y m d 0   or MPC )"));
    optDateOne = dateOptions[0];
    optDateThree = dateOptions[1];
    txtRaTemplate = TemplateBox(this, "txtRaTemplate");
    fraRa = FieldCountFrame(this, QStringLiteral("Right Ascension"), "Ra", optRaFields.data(), 3, txtRaTemplate);
    txtDecTemplate = TemplateBox(this, "txtDecTemplate");
    fraDec = FieldCountFrame(this, QStringLiteral("Declination"), "Dec", optDecFields.data(), 3, txtDecTemplate);

    cmdOK = Named(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("cmdOK"));
    cmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("cmdCancel"));
    // Enter moves from box to box; only a click or Alt+O confirms.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmImportFormat::OkClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The lambda connects any widget's signal to MarkChanged, whatever the signal's arguments.
    const auto changes = [this](auto* sender, auto signal) { connect(sender, signal, this, &frmImportFormat::MarkChanged); };
    changes(updHeaderLines, &QSpinBox::valueChanged);
    changes(cboSeparator, &QComboBox::currentIndexChanged);
    for (QLineEdit* box : {txtDateTemplate, txtRaTemplate, txtDecTemplate})
        changes(box, &QLineEdit::textEdited);
    // A toggle fires for the button switched off as well as the one switched on, so one click can
    // run RefreshColumns twice.
    for (QRadioButton* option : {optComet, optMinorPlanet, optDateOne, optDateThree, optRaFields[0], optRaFields[1],
                                 optRaFields[2], optDecFields[0], optDecFields[1], optDecFields[2]}) {
        changes(option, &QRadioButton::toggled);
        // The field names a column offers follow the element type and the field counts.
        connect(option, &QRadioButton::toggled, this, &frmImportFormat::RefreshColumns);
    }
    connect(cboSeparator, &QComboBox::currentIndexChanged, this, &frmImportFormat::RefreshColumns);
    // Enter in the date template moves focus instead of confirming, since OK is not the default
    // button.
    connect(txtDateTemplate, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });

    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Header lines"), updHeaderLines);
    top->addRow(QStringLiteral("Separator"), cboSeparator);
    auto* conventions = new QHBoxLayout;
    conventions->addLayout(top);
    conventions->addWidget(fraElementType);
    conventions->addWidget(fraDate);
    conventions->addWidget(fraRa);
    conventions->addWidget(fraDec);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(conventions);
    layout->addWidget(BuildLayoutFrame());
    layout->addLayout(buttons);
}

QGroupBox* frmImportFormat::BuildLayoutFrame()
{
    auto* frame = Named(new QGroupBox(QStringLiteral("Record layout"), this), QStringLiteral("fraLayout"));
    auto* grid = new QGridLayout(frame);
    for (int block = 0; block < 2; ++block) {
        // Headings are made for two blocks, i.e. for up to twenty columns.
        grid->addWidget(new QLabel(QStringLiteral("Field"), frame), 0, block * 3 + 1);
        grid->addWidget(new QLabel(QStringLiteral("Start byte"), frame), 0, block * 3 + 2);
    }
    for (int column = 0; column < data::FormatColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        // Column index 0 goes to row 1 at grid column 0; index 10 goes to row 1 at grid column 3,
        // the number label first, then field and start byte.
        const int row = column % ColumnsPerBlock + 1;
        const int left = column / ColumnsPerBlock * 3;
        auto* field = Named(new QComboBox(frame), QStringLiteral("cboColumn%1").arg(column + 1));
        field->setEditable(true);
        // Typed text stays as edit text and is never added to the field list.
        field->setInsertPolicy(QComboBox::NoInsert);
        field->setMinimumContentsLength(22);
        auto* start = Named(new QLineEdit(frame), QStringLiteral("txtStartByte%1").arg(column + 1));
        start->setMaxLength(4);
        // The start byte takes at most four characters; the width fits "99999" plus 12 pixels.
        start->setFixedWidth(start->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 12);
        grid->addWidget(new QLabel(QString::number(column + 1), frame), row, left);
        grid->addWidget(field, row, left + 1);
        grid->addWidget(start, row, left + 2);
        cboColumn[index] = field;
        txtStartByte[index] = start;
        connect(field, &QComboBox::currentTextChanged, this, &frmImportFormat::MarkChanged);
        connect(start, &QLineEdit::textEdited, this, &frmImportFormat::MarkChanged);
        // Picking a field moves on to the next column, and from the last one to OK.
        connect(field, &QComboBox::activated, this, [this, column] {
            QWidget* next = column + 1 < data::FormatColumns ? static_cast<QWidget*>(cboColumn[static_cast<std::size_t>(column + 1)])
                                                             : static_cast<QWidget*>(cmdOK);
            next->setFocus();
        });
    }
    lblEnd = Named(new QLabel(QStringLiteral("END should be the last byte of the last required field  plus 1"), frame),
                   QStringLiteral("lblEnd"));
    // The note sits below the ten rows and spans all six grid columns.
    grid->addWidget(lblEnd, ColumnsPerBlock + 1, 0, 1, 6);
    return frame;
}

// Puts the format into the controls; no change is marked.
void frmImportFormat::ShowFormat()
{
    loading_ = true;
    const data::ImportFormat& f = format_;
    updHeaderLines->setValue(f.headerLines);
    // A separator not in the list falls back to the first entry.
    cboSeparator->setCurrentIndex(std::max(0, cboSeparator->findText(f.separator.trimmed())));
    (f.type == QLatin1String("M") ? optMinorPlanet : optComet)->setChecked(true);
    (f.dateFields == 3 ? optDateThree : optDateOne)->setChecked(true);
    txtDateTemplate->setText(f.dateTemplate.trimmed());
    // Out-of-range counts are clamped: 0 shows one field and 5 shows three fields.
    optRaFields[static_cast<std::size_t>(std::clamp(f.raFields, 1, 3) - 1)]->setChecked(true);
    optDecFields[static_cast<std::size_t>(std::clamp(f.decFields, 1, 3) - 1)]->setChecked(true);
    txtRaTemplate->setText(f.raTemplate.trimmed());
    txtDecTemplate->setText(f.decTemplate.trimmed());
    const bool moving = IsMoving(f);
    const bool fixed = f.type == QLatin1String("F");
    fraElementType->setVisible(moving);
    fraDate->setVisible(moving);
    // RA and Dec show only for type "F", so a site format shows none of the four frames.
    fraRa->setVisible(fixed);
    fraDec->setVisible(fixed);
    for (int column = 0; column < data::FormatColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        const int code = f.columnCodes[index];
        // An unset column shows empty text, and a start byte of 0 or less shows an empty box.
        cboColumn[index]->setEditText(code == data::UnsetColumn ? QString() : data::FieldName(code));
        txtStartByte[index]->setText(f.startBytes[index] > 0 ? QString::number(f.startBytes[index]) : QString());
    }
    // The field lists are filled only after every control holds the format, since they depend on
    // those controls.
    RefreshColumns();
    loading_ = false;
}

data::ImportFormat frmImportFormat::FormatFromControls() const
{
    // Starting from format_ carries over what the controls do not show, such as the name and the
    // column codes, which OkClicked sets separately.
    data::ImportFormat f = format_;
    f.headerLines = updHeaderLines->value();
    f.separator = cboSeparator->currentText();
    // Only moving formats take their type from the buttons; fixed and site formats keep theirs.
    if (IsMoving(f))
        f.type = optMinorPlanet->isChecked() ? QStringLiteral("M") : QStringLiteral("C");
    f.dateFields = optDateThree->isChecked() ? 3 : 1;
    // Templates are read as typed, without the trimming ShowFormat applied.
    f.dateTemplate = txtDateTemplate->text();
    f.raFields = CheckedCount(optRaFields);
    f.decFields = CheckedCount(optDecFields);
    f.raTemplate = txtRaTemplate->text();
    f.decTemplate = txtDecTemplate->text();
    return f;
}

// Each column offers the field names that fit the format as the controls now describe it; a
// column keeps its text even when its field no longer fits.
void frmImportFormat::RefreshColumns()
{
    const data::ImportFormat shown = FormatFromControls();
    // The empty first entry lets a column be cleared from the list.
    const QStringList names = QStringList{QString()} + data::FittingFieldNames(shown);
    const bool wasLoading = loading_;
    // Clearing and refilling each combo emits currentTextChanged; the saved flag keeps a call made
    // inside ShowFormat from ending the loading state early.
    loading_ = true;
    for (QComboBox* field : cboColumn) {
        const QString text = field->currentText();
        field->clear();
        field->addItems(names);
        field->setEditText(text);
    }
    // Start bytes apply only when the separator is "none"; other separators disable the boxes and
    // hide the END note.
    const bool fixedColumns = shown.separator == QLatin1String("none");
    for (QLineEdit* start : txtStartByte)
        start->setEnabled(fixedColumns);
    lblEnd->setVisible(fixedColumns);
    loading_ = wasLoading;
}

void frmImportFormat::MarkChanged()
{
    if (!loading_)
        changed_ = true;
}

void frmImportFormat::OkClicked()
{
    // Without changes, OK closes without saving and format_ stays as it was.
    if (!changed_) {
        accept();
        return;
    }
    data::ImportFormat edited = FormatFromControls();
    std::array<data::EditedColumn, data::FormatColumns> columns;
    for (std::size_t index = 0; index < columns.size(); ++index)
        columns[index] = {cboColumn[index]->currentText(), txtStartByte[index]->text()};
    if (const QString refusal = data::ApplyEditedColumns(edited, columns); !refusal.isEmpty()) {
        // A refusal keeps the dialog open with the user's entries intact.
        ui::ShowMessage(refusal);
        return;
    }
    const data::WriteResult written = data::SaveImportFormat(folder_, recordNumber_, edited);
    if (!written.ok) {
        ui::ShowMessage(written.error);
        return;
    }
    // format_ takes the edited format only after it is saved, so Format() gives the caller the
    // stored version.
    format_ = edited;
    accept();
}
