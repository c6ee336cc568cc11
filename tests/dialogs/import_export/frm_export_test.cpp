// The export dialog: the records of the chosen kind, the selection sorted by name, the file
// written with its message, the question before replacing a file and the failure message.
#include "dialogs/import_export/frm_export.h"

#include "data/positions_file.h"
#include "data/sites_file.h"
#include "dialogs/import_export/record_chooser.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testsupport::TempFolder;

// All objects share the same RA and declination parts, which the exported file shows as 05h 35m
// 17s and -05d 23m 28s; only the name differs.
data::FixedObject Object(const char* name)
{
    return {QLatin1String(name), "05", "35", "17", "-05", "23", "28", 2000, 4};
}

class ExportDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each record is written with the next number after the current count, so M42, M31 and NGC
        // 7000 become records 1, 2 and 3, and M31's number is later checked as 2.
        for (const char* name : {"M42", "M31", "NGC 7000"})
            ASSERT_TRUE(data::WriteFixedObject(folder.path(), Object(name), data::FixedObjectCount(folder.path()) + 1).ok);
        preferences.EXPORTFOLDER = out.path();
        // The spaces around the file name must be trimmed by the dialog, as the check on txtFile
        // shows.
        preferences.EXPORTFILE = QStringLiteral(" Export.ncx ");
    }

    std::unique_ptr<frmExport> Open() { return std::make_unique<frmExport>(folder.path(), preferences); }

    // Highlight clears any earlier highlight first, so only the given rows are selected when Add
    // is clicked.
    static void Highlight(QListView* list, std::initializer_list<int> rows)
    {
        list->clearSelection();
        for (const int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    }

    static QStringList Names(const std::vector<data::NamedRecord>& records)
    {
        QStringList names;
        for (const data::NamedRecord& record : records)
            names << record.name;
        return names;
    }

    // folder holds the records that are offered, and out receives the exported file.
    TempFolder folder, out;
    data::Preferences preferences;
};

} // namespace

TEST_F(ExportDialog, ListsTheKindChosenAndKeepsTheSelectionSorted)
{
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "Noctigram export");
    EXPECT_EQ(dialog->txtFolder->text(), out.path());
    EXPECT_EQ(dialog->txtFile->text(), "Export.ncx");
    // Until a kind is chosen the available list stays empty.
    EXPECT_TRUE(dialog->chooser->Available().empty());
    dialog->cboType->setCurrentText(QStringLiteral("Fixed"));
    EXPECT_EQ(Names(dialog->chooser->Available()), QStringList({"M42", "M31", "NGC 7000"}));
    // Rows 2 and 0 are added first and row 1 after them, yet the selection comes out sorted by
    // name: M31, M42, NGC 7000.
    Highlight(dialog->chooser->lbxAvailable, {2, 0});
    dialog->chooser->cmdAdd->click();
    Highlight(dialog->chooser->lbxAvailable, {1});
    dialog->chooser->cmdAdd->click();
    EXPECT_EQ(Names(dialog->chooser->Selected()), QStringList({"M31", "M42", "NGC 7000"}));
    EXPECT_EQ(dialog->chooser->Selected()[0].recordNumber, 2);

    dialog->cboType->setCurrentText(QStringLiteral("Site"));
    // Changing the kind empties the selection, so records of two kinds never mix in one export.
    EXPECT_TRUE(dialog->chooser->Selected().empty()) << "another kind starts a new selection";
}

TEST_F(ExportDialog, WritesTheFileAndAsksBeforeReplacingOne)
{
    const auto dialog = Open();
    ui::MessageRecorder messages;
    // With nothing selected, Export shows no message and writes no file.
    dialog->cmdExport->click();
    EXPECT_TRUE(messages.Messages().empty()) << "nothing chosen, nothing done";

    dialog->cboType->setCurrentText(QStringLiteral("Fixed"));
    Highlight(dialog->chooser->lbxAvailable, {1});
    dialog->chooser->AddHighlighted();
    // The two-line header is written as the single quoted line "Twolines", with its line break
    // removed and CRLF line ends.
    dialog->txtHeader->setPlainText(QStringLiteral("Two\nlines"));
    dialog->cmdExport->click();
    const QString path = out.file(QStringLiteral("Export.ncx"));
    // The success message shows the path with the platform's native separators.
    EXPECT_EQ(messages.LastText(), "File exported \n\n" + QDir::toNativeSeparators(path));
    const QByteArray written = out.read(QStringLiteral("Export.ncx"));
    EXPECT_TRUE(written.startsWith("\"Twolines\"\r\n\"START DATA\",\"FIXED\"\r\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("\"M31\",\"05h 35m 17s\",\"-05d 23m 28s\""));

    // No keeps the file; Yes replaces it.
    dialog->chooser->SelectAll();
    // Answering No leaves the earlier file byte for byte as it was.
    messages.AnswerNext(ui::MessageAnswer::No);
    dialog->cmdExport->click();
    EXPECT_EQ(messages.LastText(), "File exists - overwrite it ?");
    EXPECT_EQ(messages.Messages().back().buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(out.read(QStringLiteral("Export.ncx")), written);
    messages.AnswerNext(ui::MessageAnswer::Yes);
    dialog->cmdExport->click();
    EXPECT_TRUE(out.read(QStringLiteral("Export.ncx")).contains("NGC 7000"));
    EXPECT_TRUE(messages.LastText().startsWith("File exported "));

    // A folder that does not exist ends in the "Export error" message.
    dialog->txtFolder->setText(out.file(QStringLiteral("no such folder")));
    dialog->cmdExport->click();
    EXPECT_EQ(messages.LastText(), "Export error");
}

TEST(ExportPath, JoinsTrimmedFolderAndName)
{
    // ExportPath trims both parts and joins them with a single slash, whether or not the folder
    // ends in one.
    EXPECT_EQ(ExportPath(QStringLiteral(" /tmp/out/ "), QStringLiteral(" Export.ncx ")), "/tmp/out/Export.ncx");
    EXPECT_EQ(ExportPath(QStringLiteral("/tmp/out"), QStringLiteral("a.ncx")), "/tmp/out/a.ncx");
}
