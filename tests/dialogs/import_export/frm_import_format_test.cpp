// The format editor: its caption, the fields each column offers, OK on an unchanged format, and
// a fixed-column layout refused and then saved.
#include "dialogs/import_export/frm_import_format.h"

#include "data/import/formats_file.h"
#include "data/import/import_vocabulary.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// The items are collected in list order, so a test can check which fields a column offers.
QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

TEST(FrmImportFormat, CaptionNamesTheKindAndTheFormat)
{
    // C and M both give the moving object caption, F gives fixed and S gives site, and the
    // trailing spaces of "Comets  " are trimmed.
    const std::pair<const char*, const char*> cases[] = {
        {"C", "Moving object import format Comets"},
        {"M", "Moving object import format Comets"},
        {"F", "Fixed object import format Comets"},
        {"S", "Site import format Comets"},
    };
    for (const auto& [type, caption] : cases)
        EXPECT_EQ(FormatEditorCaption(data::DefaultImportFormat(QLatin1String(type), QStringLiteral("Comets  "))),
                  QLatin1String(caption));
}

TEST(FrmImportFormat, ColumnsOfferTheFieldsOfTheElementTypeAndFieldCounts)
{
    testsupport::TempFolder folder;
    frmImportFormat editor(folder.path(), data::DefaultImportFormat(QStringLiteral("C"), QStringLiteral("New")), 0);
    // A new comet format starts with the comet option checked and the RA frame hidden.
    EXPECT_TRUE(editor.optComet->isChecked());
    EXPECT_FALSE(editor.fraRa->isVisibleTo(&editor));
    EXPECT_TRUE(Items(editor.cboColumn[0]).contains("Perihelion date"));
    // Column 19 does not offer END while a separator is in use, and the END label is hidden too.
    EXPECT_FALSE(Items(editor.cboColumn[19]).contains("END"));
    EXPECT_FALSE(editor.lblEnd->isVisibleTo(&editor));

    // Switching to minor planet, optDateThree and no separator changes what column 7 offers: Epoch
    // year instead of Epoch, no perihelion date, END offered, and start bytes that can be typed.
    editor.optMinorPlanet->setChecked(true);
    editor.optDateThree->setChecked(true);
    editor.cboSeparator->setCurrentText(QStringLiteral("none"));
    const QStringList offered = Items(editor.cboColumn[7]);
    EXPECT_TRUE(offered.contains("Epoch year"));
    EXPECT_FALSE(offered.contains("Epoch"));
    EXPECT_FALSE(offered.contains("Perihelion date"));
    EXPECT_TRUE(offered.contains("END"));
    EXPECT_TRUE(editor.lblEnd->isVisibleTo(&editor));
    EXPECT_TRUE(editor.txtStartByte[0]->isEnabled());
    // These switches count as changes, unlike the untouched format in the next test.
    EXPECT_TRUE(editor.Changed());
}

TEST(FrmImportFormat, OkOnAnUnchangedFormatSavesNothing)
{
    testsupport::TempFolder folder;
    frmImportFormat editor(folder.path(), data::DefaultImportFormat(QStringLiteral("F"), QStringLiteral("New")), 0);
    // An untouched default format counts as unchanged, so OK only closes the editor.
    EXPECT_FALSE(editor.Changed());
    editor.cmdOK->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    // The formats file is not even created when nothing changed.
    EXPECT_FALSE(QFile::exists(folder.file(data::FormatsFileName)));
}

TEST(FrmImportFormat, RefusesBadStartBytesThenSavesTheLayout)
{
    testsupport::TempFolder folder;
    data::ImportFormat original = data::DefaultImportFormat(QStringLiteral("F"), QStringLiteral("Stars"));
    // Saving with number 0 adds a format; the two formats end up as numbers 1 and 2, as the loads
    // below show.
    ASSERT_TRUE(data::SaveImportFormat(folder.path(), 0, original).ok);
    ASSERT_TRUE(data::SaveImportFormat(folder.path(), 0, data::DefaultImportFormat(QStringLiteral("C"), "Next")).ok);
    frmImportFormat editor(folder.path(), original, 1);
    editor.cboSeparator->setCurrentText(QStringLiteral("none"));
    editor.updHeaderLines->setValue(3);
    editor.optRaFields[2]->setChecked(true);
    const char* fields[] = {"Name", "RA hours", "RA minutes", "RA seconds", "Declination", "END"};
    // Fields 3 and 4 both start at byte 23, so field 4 does not come after field 3; the message
    // counts fields from 1.
    const char* starts[] = {"1", "20", "23", "23", "30", "40"};
    for (int i = 0; i < 6; ++i) {
        editor.cboColumn[static_cast<std::size_t>(i)]->setEditText(QLatin1String(fields[i]));
        editor.txtStartByte[static_cast<std::size_t>(i)]->setText(QLatin1String(starts[i]));
    }
    ui::MessageRecorder messages;
    editor.cmdOK->click();
    EXPECT_EQ(messages.LastText(), "Start byte in field 4 out of sequence");
    // A result of 0 means OK neither accepted nor rejected the editor, and format 1 on disk is
    // still the original.
    EXPECT_EQ(editor.result(), 0) << "the editor stays open";
    EXPECT_EQ(data::LoadImportFormat(folder.path(), 1), original);

    // Moving field 4 to byte 26 makes every start byte rise (1, 20, 23, 26, 30, 40), so OK now
    // saves.
    editor.txtStartByte[3]->setText(QStringLiteral("26"));
    editor.cmdOK->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    const auto saved = data::LoadImportFormat(folder.path(), 1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->name, "Stars");
    EXPECT_EQ(saved->headerLines, 3);
    // optRaFields[2] is saved as raFields 3.
    EXPECT_EQ(saved->raFields, 3);
    EXPECT_EQ(saved->columnCodes[3], data::RaSecondsField);
    EXPECT_EQ(saved->startBytes[5], 40);
    // CountFields counts all six columns, END included.
    EXPECT_EQ(data::CountFields(*saved), 6);
    EXPECT_EQ(data::LoadImportFormat(folder.path(), 2)->name, "Next") << "the other format is untouched";
}
