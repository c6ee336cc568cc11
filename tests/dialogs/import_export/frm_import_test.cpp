// The import dialog: formats offered by context, the recent files, "Open &File" with its messages
// and its listing by line (also of big files, inside the progress window, and of files with any
// line end), "&Import Selection" of format-read and exchange files, and the format buttons.
#include "dialogs/import_export/frm_import.h"

#include "data/import/formats_file.h"
#include "data/import/import_vocabulary.h"
#include "data/positions_file.h"
#include "data/settings_file.h"
#include "dialogs/import_export/frm_import_format.h"
#include "dialogs/import_export/frm_import_progress.h"
#include "dialogs/import_export/frm_new_format.h"
#include "dialogs/import_export/record_chooser.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"
#include "ui/modal_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using testsupport::TempFolder;

// A comma-separated list of fixed objects after two header lines.
data::ImportFormat ObjectsCsv()
{
    // Each line has its fields in the order name, RA, declination, magnitude, which is what the
    // column codes say.
    data::ImportFormat format = data::DefaultImportFormat(QStringLiteral("F"), QStringLiteral("Objects CSV"));
    format.headerLines = 2;
    format.separator = QStringLiteral("comma");
    format.raTemplate = QStringLiteral("hh mm ss");
    format.decTemplate = QStringLiteral("-dd mm ss");
    format.columnCodes[0] = data::NameField;
    format.columnCodes[1] = data::RightAscensionField;
    format.columnCodes[2] = data::DeclinationField;
    format.columnCodes[3] = data::ApparentMagnitudeField;
    return format;
}

data::ImportFormat Elements(const char* type, const char* name)
{
    // Only the name column is set; the other columns keep the default layout of the type.
    data::ImportFormat format = data::DefaultImportFormat(QLatin1String(type), QLatin1String(name));
    format.columnCodes[0] = data::NameField;
    return format;
}

// After the two header lines come M31, then Bad with 25 RA hours, which the import refuses, then
// M42.
const QByteArray ObjectLines[] = {"Catalogue of test objects", "name,ra,dec,mag", "M31,00 42 44,+41 16 09,3.4",
                                  "Bad,25 00 00,+00 00 00,1.0", "M42,05 35 17,-05 23 28,4.0"};

// Every line gets the line end, the last one included; start adds bytes before the first line.
QByteArray Joined(const QByteArray& lineEnd, const QByteArray& start = {})
{
    QByteArray text = start;
    for (const QByteArray& line : ObjectLines)
        text += line + lineEnd;
    return text;
}

class ImportDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The formats are saved in this order, and the general dialog lists them in the same
        // order.
        for (const data::ImportFormat& format :
             {ObjectsCsv(), Elements("M", "Minor planets"), Elements("C", "Comets"), Elements("S", "Sites")})
            ASSERT_TRUE(data::SaveImportFormat(folder.path(), 0, format).ok);
        // objects holds the path of a file written with CRLF line ends.
        objects = folder.write(QStringLiteral("objects.txt"), Joined("\r\n"));
        // IMPORTFORMAT names the format the dialog selects when it opens.
        preferences.IMPORTFORMAT = QStringLiteral("Objects CSV");
    }

    std::unique_ptr<frmImport> Open(ImportContext context = ImportContext::General)
    {
        return std::make_unique<frmImport>(context, folder.path(), preferences);
    }

    static QStringList Texts(const QListWidget* list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    static std::vector<std::pair<QString, int>> Listed(const std::vector<data::NamedRecord>& records)
    {
        std::vector<std::pair<QString, int>> listed;
        for (const data::NamedRecord& record : records)
            listed.emplace_back(record.name, record.recordNumber);
        return listed;
    }

    // Reading the stored fixed objects back shows what an import really saved.
    static QStringList FixedNames(const QString& folder)
    {
        QStringList names;
        for (const data::NamedRecord& entry : data::FillFixedList(folder, {}).entries)
            names << entry.name;
        return names;
    }

    TempFolder folder;
    QString objects;
    data::Preferences preferences;
};

} // namespace

TEST_F(ImportDialog, OffersTheFormatsOfItsContextAndTheRecentFiles)
{
    data::LastImportList recent;
    recent[0] = QStringLiteral("comets.txt");
    recent[1] = QStringLiteral("stars.csv");
    // The recent files come from the last-import group of the settings file in the folder.
    ASSERT_TRUE(data::WritePreferenceGroup(folder.path(), data::PreferenceGroup::LastImport, preferences, recent).ok);
    // The spaces around IMPORTFILE must be trimmed in the file box.
    preferences.IMPORTFILE = QStringLiteral("  objects.txt ");
    const auto general = Open();
    EXPECT_EQ(general->windowTitle(), "Noctigram Import");
    EXPECT_EQ(general->txtFile->text(), "objects.txt");
    EXPECT_EQ(Texts(general->lbxFormats), QStringList({"Objects CSV", "Minor planets", "Comets", "Sites"}));
    EXPECT_EQ(general->lbxFormats->currentItem()->text(), "Objects CSV") << "IMPORTFORMAT is selected";
    EXPECT_EQ(Texts(general->lbxRecent), QStringList({"comets.txt", "stars.csv"}));
    EXPECT_FALSE(general->cmdImport->isEnabled());
    // The moving context offers only the minor planet and comet formats, and the fixed context
    // only the fixed one.
    EXPECT_EQ(Texts(Open(ImportContext::Moving)->lbxFormats), QStringList({"Minor planets", "Comets"}));
    EXPECT_EQ(Texts(Open(ImportContext::Fixed)->lbxFormats), QStringList({"Objects CSV"}));

    // A recent file clicked becomes the file name.
    emit general->lbxRecent->itemClicked(general->lbxRecent->item(1));
    EXPECT_EQ(general->txtFile->text(), "stars.csv");
}

TEST_F(ImportDialog, OpenFileRefusesWhatItCannotList)
{
    data::ImportFormat nameless = ObjectsCsv();
    nameless.name = QStringLiteral("Nameless");
    // Skipping column 0 leaves the Nameless format with no name field, which is the refusal
    // expected at format row 4.
    nameless.columnCodes[0] = data::SkipField;
    ASSERT_TRUE(data::SaveImportFormat(folder.path(), 0, nameless).ok);
    struct Case {
        QString file;
        int formatRow; // -1: no format chosen
        const char* message;
    };
    // A folder cannot be opened as a data file, and a missing .ncx file is refused with the same
    // message even though no format is chosen, since .ncx files need none.
    const Case cases[] = {
        {objects, -1, "No format selected"},
        {QStringLiteral("  "), 0, "No import file selected"},
        {folder.file(QStringLiteral("missing.txt")), 0, "Could not open data file"},
        {folder.path(), 0, "Could not open data file"},
        {objects, 4, "Cannot identify name or designation field"},
        {folder.file(QStringLiteral("missing.ncx")), -1, "Could not open data file"},
    };
    for (const Case& c : cases) {
        const auto dialog = Open();
        dialog->txtFile->setText(c.file);
        dialog->lbxFormats->setCurrentRow(c.formatRow);
        // Clearing the selection as well as the current row leaves no format chosen at all.
        if (c.formatRow < 0)
            dialog->lbxFormats->clearSelection();
        ui::MessageRecorder messages;
        dialog->cmdOpen->click();
        EXPECT_EQ(messages.LastText(), QLatin1String(c.message)) << c.file.toStdString();
        // After each refusal the available list stays empty.
        EXPECT_TRUE(dialog->chooser->Available().empty());
    }
}

TEST_F(ImportDialog, ListsByLineAndImportsTheChoiceGoingOnAfterARefusal)
{
    const auto dialog = Open();
    dialog->txtFile->setText(objects);
    ui::MessageRecorder messages;
    dialog->cmdOpen->click();
    ASSERT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
    // Record numbers are file line numbers counted from 1, so after two header lines M31 is record
    // 3.
    const std::vector<std::pair<QString, int>> expected = {{"M31", 3}, {"Bad", 4}, {"M42", 5}};
    EXPECT_EQ(Listed(dialog->chooser->Available()), expected) << "two header lines skipped, lines counted from 1";
    // The opened file goes to the head of the recent files at once.
    EXPECT_EQ(Texts(dialog->lbxRecent).value(0), objects);

    dialog->chooser->cmdSelectAll->click();
    ASSERT_TRUE(dialog->cmdImport->isEnabled());
    dialog->cmdImport->click();
    // Exactly two messages show that the import goes on after refusing Bad: the refusal, then the
    // count of the two records saved.
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("Right ascension hours outside accepted range"))
        << messages.Messages()[0].text.toStdString();
    EXPECT_EQ(messages.Messages()[1].text, "2 selected records imported");
    EXPECT_EQ(FixedNames(folder.path()), QStringList({"M31", "M42"}));
    EXPECT_EQ(dialog->LastRecordName(), "M42");
    EXPECT_TRUE(dialog->Imported());
    // After one import the Import button is disabled, so the same choice cannot be imported twice.
    EXPECT_FALSE(dialog->cmdImport->isEnabled()) << "an import is done once";

    // Closing keeps the opened file at the head of the recent files in NOCTIG.DAT.
    dialog->cmdClose->click();
    // Closing writes the recent files to the settings file, where the opened file is read back
    // first.
    EXPECT_EQ(data::ReadLastImports(folder.path())[0], objects);
}

TEST_F(ImportDialog, ChoosingARecordTwiceImportsItOnce)
{
    const auto dialog = Open();
    dialog->txtFile->setText(objects);
    dialog->OpenFile();
    // ClearAndSelect makes the given row the only highlighted one, so each Add adds a single
    // record.
    const auto highlight = [&](int row) {
        QListView* list = dialog->chooser->lbxAvailable;
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    };
    highlight(2);
    dialog->chooser->cmdAdd->click();
    highlight(2);
    // Adding M42 a second time leaves it in the list once, in its first place, and M31 follows in
    // the order chosen.
    dialog->chooser->cmdAdd->click();
    highlight(0);
    dialog->chooser->cmdAdd->click();
    const std::vector<std::pair<QString, int>> chosen = {{"M42", 5}, {"M31", 3}};
    EXPECT_EQ(Listed(dialog->chooser->Selected()), chosen) << "kept in the order chosen, each once";
    // Removing row 1 takes M31 out, so only M42 is imported and the message uses the singular.
    dialog->chooser->lbxSelected->selectionModel()->select(dialog->chooser->lbxSelected->model()->index(1, 0),
                                                            QItemSelectionModel::ClearAndSelect);
    dialog->chooser->cmdRemove->click();
    ui::MessageRecorder messages;
    dialog->ImportSelection();
    EXPECT_EQ(messages.LastText(), "1 selected record imported");
    EXPECT_EQ(FixedNames(folder.path()), QStringList({"M42"}));
}

TEST_F(ImportDialog, ListsFilesOfEveryLineEndAlike)
{
    const std::vector<std::pair<QString, int>> expected = {{"M31", 3}, {"Bad", 4}, {"M42", 5}};
    // Files with Windows, Unix and old Mac line ends, one with bytes before its first line, and
    // one without a final line end must all list the same records with the same line numbers.
    const std::pair<const char*, QByteArray> files[] = {
        {"windows.txt", Joined("\r\n")},
        {"unix.txt", Joined("\n")},
        {"mac.txt", Joined("\r")},
        {"bom.txt", Joined("\n", "\xEF\xBB\xBF")},
        {"unended.txt", Joined("\n").chopped(1)},
    };
    for (const auto& [name, bytes] : files) {
        const auto dialog = Open();
        dialog->txtFile->setText(folder.write(QLatin1String(name), bytes));
        ui::MessageRecorder messages;
        dialog->OpenFile();
        EXPECT_EQ(Listed(dialog->chooser->Available()), expected) << name;
    }
}

TEST_F(ImportDialog, ListsABigFileInsideTheProgressWindowUnlessCancelled)
{
    QByteArray big = Joined("\n");
    // Each extra line is 132 bytes, so extra is 5,242,880 / 132 = 39,718 lines and the file grows
    // past 5 MiB.
    const QByteArray line = "NGC 7000,20 59 17,+44 31 44,4.0" + QByteArray(100, ' ') + "\n";
    const int extra = (5 << 20) / line.size();
    for (int i = 0; i < extra; ++i)
        big += line;
    const QString path = folder.write(QStringLiteral("big.txt"), big);
    for (const bool cancel : {false, true}) {
        const auto dialog = Open();
        dialog->txtFile->setText(path);
        ui::ModalRecorder modal;
        int lastPercent = -1;
        // The handler runs the progress window in place of its modal loop: it clicks Cancel first
        // when cancelling, then runs the listing and notes how far the bar got.
        modal.SetHandler([&](QDialog& window) {
            auto& progress = dynamic_cast<frmImportProgress&>(window);
            if (cancel)
                progress.cmdCancel->click();
            const int result = progress.RunNow();
            lastPercent = progress.barRead->value();
            return result;
        });
        dialog->OpenFile();
        ASSERT_EQ(modal.Dialogs().size(), 1u);
        EXPECT_EQ(modal.Dialogs()[0].objectName, "frmImportProgress");
        if (cancel) {
            EXPECT_TRUE(dialog->chooser->Available().empty()) << "a cancelled listing lists nothing";
        } else {
            EXPECT_EQ(dialog->chooser->Available().size(), static_cast<std::size_t>(3 + extra));
            EXPECT_EQ(dialog->chooser->Available().back().recordNumber, 5 + extra);
            // By the end the bar has passed 90 percent.
            EXPECT_GT(lastPercent, 90);
        }
    }
}

TEST_F(ImportDialog, ReadsAnExchangeFileWithoutAFormat)
{
    const QString path = folder.write(QStringLiteral("Export.ncx"),
                                      "\"My objects\"\r\n"
                                      "\"START DATA\",\"FIXED\"\r\n"
                                      "\"Name\",\"Right ascension\",\"Declination\",\"Equinox\",\"Apparent magnitude\"\r\n"
                                      "\"M31\",\"00h 42m 44s\",\"+41d 16m 09s\",2000,3.4\r\n"
                                      "\"M42\",\"05h 35m 17s\",\"-05d 23m 28s\",2000,4\r\n"
                                      "\"END FILE\"\r\n");
    const auto dialog = Open();
    dialog->txtFile->setText(path);
    // Naming a .ncx file disables the format frame and empties the format list before the file is
    // even opened.
    EXPECT_FALSE(dialog->fraFormat->isEnabled());
    EXPECT_EQ(dialog->lbxFormats->count(), 0);
    ui::MessageRecorder messages;
    dialog->OpenFile();
    EXPECT_EQ(dialog->txtHeader->text(), "My objects");
    const std::vector<std::pair<QString, int>> expected = {{"M31", 4}, {"M42", 5}};
    EXPECT_EQ(Listed(dialog->chooser->Available()), expected);
    QListView* list = dialog->chooser->lbxAvailable;
    list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    dialog->chooser->AddHighlighted();
    dialog->ImportSelection();
    // The message is matched exactly, including the two spaces before "imported" and the path
    // after it.
    EXPECT_EQ(messages.LastText(), "1 selected record  imported\n\nfrom " + path);
    EXPECT_EQ(FixedNames(folder.path()), QStringList({"M42"}));

    // Back to a name of the other kind: the formats return, the lists are emptied.
    dialog->txtFile->setText(objects);
    // Naming a non-exchange file again brings back the four formats and empties the lists and the
    // header.
    EXPECT_TRUE(dialog->fraFormat->isEnabled());
    EXPECT_EQ(dialog->lbxFormats->count(), 4);
    EXPECT_TRUE(dialog->chooser->Available().empty());
    EXPECT_TRUE(dialog->txtHeader->text().isEmpty());
    // Only the lower-case extension makes an exchange file.
    dialog->txtFile->setText(folder.file(QStringLiteral("Export.NCX")));
    // Export.NCX is not treated as an exchange file, so the format frame stays enabled.
    EXPECT_TRUE(dialog->fraFormat->isEnabled());
}

TEST_F(ImportDialog, FormatButtonsCreateEditAndDelete)
{
    const auto dialog = Open();
    ui::ModalRecorder modal;
    ui::MessageRecorder messages;
    // One handler answers both modal windows: the new-format dialog gets the name Stars and the
    // fixed type, and the format editor gets a semicolon-separated three-column layout.
    modal.SetHandler([](QDialog& window) {
        if (auto* named = dynamic_cast<frmNewFormat*>(&window)) {
            named->txtName->setText(QStringLiteral("Stars"));
            named->optFixed->setChecked(true);
            return int(QDialog::Accepted);
        }
        auto& editor = dynamic_cast<frmImportFormat&>(window);
        EXPECT_EQ(editor.windowTitle(), "Fixed object import format Stars");
        editor.cboSeparator->setCurrentText(QStringLiteral("semicolon"));
        editor.cboColumn[0]->setEditText(QStringLiteral("Name"));
        editor.cboColumn[1]->setEditText(QStringLiteral("Right ascension"));
        editor.cboColumn[2]->setEditText(QStringLiteral("Declination"));
        editor.cmdOK->click();
        return editor.result();
    });
    dialog->cmdNew->click();
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
    // The new format is added after the four existing ones, at row 4, and becomes the selected
    // format.
    EXPECT_EQ(Texts(dialog->lbxFormats).value(4), "Stars");
    ASSERT_NE(dialog->lbxFormats->currentItem(), nullptr);
    EXPECT_EQ(dialog->lbxFormats->currentItem()->text(), "Stars") << "the new format is selected";
    // FindImportFormat gives the number under which the new format was saved; after the delete
    // below it gives 0 for the format that is gone.
    const int number = data::FindImportFormat(folder.path(), QStringLiteral("Stars"));
    const auto saved = data::LoadImportFormat(folder.path(), number);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->type, "F");
    EXPECT_EQ(saved->separator, "semicolon");
    EXPECT_EQ(data::CountFields(*saved), 3);

    // The handler again answers Stars, a name already in use, so the second New is refused.
    dialog->cmdNew->click();
    EXPECT_EQ(messages.LastText(), "Format already exists");

    dialog->lbxFormats->clearSelection();
    dialog->cmdEdit->click();
    EXPECT_EQ(messages.LastText(), "No format selected");

    dialog->lbxFormats->setCurrentRow(1);
    // Deleting row 1 removes Minor planets, and the formats after it move up one row.
    dialog->cmdDelete->click();
    EXPECT_EQ(Texts(dialog->lbxFormats), QStringList({"Objects CSV", "Comets", "Sites", "Stars"}));
    EXPECT_EQ(data::FindImportFormat(folder.path(), QStringLiteral("Minor planets")), 0);
}
