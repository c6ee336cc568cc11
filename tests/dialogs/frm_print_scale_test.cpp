// The page layout dialog: its caption, limits, centring, preview and the "&Save" of the PRINTER group.
#include "dialogs/frm_print_scale.h"

#include "data/settings_file.h"
#include "support/temp_folder.h"
#include "ui/picture_area.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using graph::GraphType;

// An A4 sheet at 600 dots per inch and a frame of 800 x 500 pixels.
PrintScaleRequest Request(GraphType type, const QString& folder = {})
{
    PrintScaleRequest request;
    request.type = type;
    request.objectName = QStringLiteral(" M31 ");
    request.frame.FrameLeftPixel = -100;
    request.frame.FrameRightPixel = 700;
    request.frame.TextTopPixel = -80;
    request.frame.TextBottomPixel = 420;
    request.printer = {11906, 16838, 2.4, 2.4, false};
    request.programFolder = folder;
    return request;
}

data::Preferences Settings(int orientation, bool centre, int factor)
{
    data::Preferences preferences;
    preferences.PRINTERORIENTATION = static_cast<std::int16_t>(orientation);
    preferences.CENTREPRINT = data::FlagOf(centre);
    preferences.PRINTPIXFACTOR = static_cast<std::int16_t>(factor);
    preferences.PRINTMARGIN = preferences.PRINTHEADER = preferences.PRINTLEFT = preferences.PRINTTOP = 0;
    preferences.USEPRINTOBJECTCOLOUR = data::FlagOff;
    return preferences;
}

TEST(FrmPrintScale, CaptionNamesWhatIsPrinted)
{
    const std::pair<GraphType, const char*> cases[] = {
        {GraphType::LunarCalendar, "Page layout for Lunar calendar "},
        {GraphType::List, "Page layout for List M31"},
        {GraphType::AllPlanets, "Page layout for the planets "},
        {GraphType::Moon, "Page layout for the Moon "},
        {GraphType::Sun, "Page layout for the Sun "},
        {GraphType::Fixed, "Page layout for  M31"},
        {GraphType::MeteorStream, "Page layout for  M31"},
        {GraphType::WorldMap, "Page layout"},
    };
    for (const auto& [type, caption] : cases)
        EXPECT_EQ(PageLayoutCaption(type, QStringLiteral(" M31 ")), QLatin1String(caption));
}

// A factor beyond the page, or 0, becomes the largest that fits; the maxima are shown.
TEST(FrmPrintScale, FactorWithinWhatThePageHolds)
{
    for (int asked : {0, 50}) {
        SCOPED_TRACE(asked);
        graph::PageLayoutState layout;
        data::Preferences dialog = Settings(1, false, asked);
        data::Preferences working = dialog;
        frmPrintScale window(Request(GraphType::Sun), layout, dialog, working);
        EXPECT_TRUE(window.optPortrait->isChecked());
        EXPECT_EQ(layout.MaxPixelFactor, 6);
        EXPECT_EQ(window.updPixFactor->value(), 6);
        EXPECT_EQ(window.lblMaxPix->text(), QStringLiteral("Max  6"));
        EXPECT_EQ(window.LayoutPreferences().PRINTPIXFACTOR, 6);
    }
}

TEST(FrmPrintScale, CentringDisablesTheOffsetAndOrientationChangesTheSheet)
{
    graph::PageLayoutState layout;
    data::Preferences dialog = Settings(1, true, 2);
    data::Preferences working = dialog;
    frmPrintScale window(Request(GraphType::Sun), layout, dialog, working);
    EXPECT_FALSE(window.fraMargin->isEnabled());
    EXPECT_TRUE(layout.LayoutCentre);
    window.chkCentre->click();
    EXPECT_TRUE(window.fraMargin->isEnabled());
    EXPECT_FALSE(layout.LayoutCentre);

    window.updMargin->setValue(15);
    EXPECT_EQ(layout.LayoutMargin, 15);
    window.optLandscape->click();
    EXPECT_TRUE(layout.PrintLandscape);
    EXPECT_EQ(window.LayoutPreferences().PRINTERORIENTATION, 2);
    EXPECT_EQ(window.lblMaxLeft->text(), QStringLiteral("Max  37"));
    // "&Cancel" keeps what was applied in the page layout, not in the preferences.
    window.cmdCancel->click();
    EXPECT_EQ(dialog.PRINTERORIENTATION, 1);
    EXPECT_EQ(layout.LayoutMargin, 15);
}

// On a portrait sheet the lower half, which the graph does not use, is grey in the preview.
TEST(FrmPrintScale, PreviewShadesTheLowerHalfOfAPortraitSheet)
{
    graph::PageLayoutState layout;
    data::Preferences dialog = Settings(1, true, 2);
    data::Preferences working = dialog;
    frmPrintScale window(Request(GraphType::Sun), layout, dialog, working);
    const QImage& preview = window.picPreview->Image();
    const int h = preview.height();
    const int middleX = int(0.5 * h);
    EXPECT_EQ(preview.pixelColor(middleX, int(0.85 * h)), QColor(192, 192, 192));
    // The frame's outline is light yellow, centred in the upper half.
    EXPECT_EQ(preview.pixelColor(int(0.2 * h + 2), int(0.1 * h)), QColor(Qt::white));
}

// "&Save" writes the PRINTER group and hands the values to the running program, the dialog stays
// open; "&OK" hands them to the dialog's copy.
TEST(FrmPrintScale, SaveWritesThePrinterGroupAndOkHandsTheValuesBack)
{
    testsupport::TempFolder folder;
    graph::PageLayoutState layout;
    data::Preferences dialog = Settings(1, false, 2);
    data::Preferences working = dialog;
    frmPrintScale window(Request(GraphType::Sun, folder.path()), layout, dialog, working);
    EXPECT_FALSE(window.cmdSave->toolTip().isEmpty());
    window.updHeader->setValue(12);
    window.chkPrintGrey->click();
    window.cmdSave->click();
    EXPECT_EQ(working.PRINTHEADER, 12);
    EXPECT_TRUE(data::IsOn(working.PRINTGREY));
    data::Preferences saved;
    data::LastImportList imports;
    data::ReadPreferences(folder.path(), saved, imports);
    EXPECT_EQ(saved.PRINTHEADER, 12);
    EXPECT_TRUE(data::IsOn(saved.PRINTGREY));
    EXPECT_EQ(dialog.PRINTHEADER, 0);

    window.cmdOK->click();
    EXPECT_EQ(dialog.PRINTHEADER, 12);
}

} // namespace
