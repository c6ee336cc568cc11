// frmHorizon: the horizon view of a moment and the skyline editor: turning the panorama, drawing,
// saving and deleting the skyline, the captions of its buttons, and the view without a moment.
#include "dialogs/frm_horizon.h"

#include "astro/calendar.h"
#include "data/horizon_file.h"
#include "data/preferences.h"
#include "sky/horizon/horizon_projection.h"
#include "sky/zenith/zenith_setup.h"
#include "support/temp_folder.h"
#include "ui/message_box.h"
#include "ui/modal_window.h"
#include "ui/picture_area.h"
#include "ui/program_folder.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Builds a fixed evening at the site "Garden" that every window in these tests shows. The Moon
// stands above the ground at azimuth 250 and the Sun is far below it, and the texts are the ones
// the saved-skyline test expects to find in the window caption.
sky::SkyMoment NightAtLondon()
{
    sky::SkyMoment m;
    // Adds 21 hours to the day, as 21/24 = 0.875 of a day.
    m.moment = astro::DateToJulian({2024, 1, 15}) + 21.0 / 24;
    m.siteName = QStringLiteral("Garden");
    // Degrees to radians: 51.48 × π / 180 ≈ 0.8985.
    m.latitude = 51.48 * 3.14159265358979 / 180;
    m.objectName = QStringLiteral("Moon");
    m.sun.altitude = -50;
    m.sun.azimuth = 0;
    m.moon.altitude = 12;
    m.moon.azimuth = 250;
    m.texts.weekday = QStringLiteral("Monday");
    m.texts.localDate = QStringLiteral("2024-Jan-15");
    m.texts.localTime = QStringLiteral("21:00");
    return m;
}

// Returns default preferences with PRIMEDIRECTION set. That is the panorama's starting
// orientation, read back as View().orientation (10 in the dragging test).
data::Preferences Settings(int orientation = 0)
{
    data::Preferences preferences;
    data::ResetPreferences(preferences);
    preferences.PRIMEDIRECTION = std::int16_t(orientation);
    return preferences;
}

// Each test gets a fresh temporary folder for HORIZON.DAT. Opening() points every window at
// `shared`, so the tests can see the altitudes a window writes there for the windows opened after
// it. The array starts all zero.
class HorizonWindowTest : public ::testing::Test {
protected:
    // Builds the HorizonOpening each window takes: the site, the temporary folder, the shared
    // altitudes and sky colours from default settings. The options, callbacks and openedFrom keep
    // their defaults unless a test sets them.
    HorizonOpening Opening()
    {
        HorizonOpening opening;
        opening.siteName = QStringLiteral("Garden");
        opening.folder = folder.path();
        opening.horizon = &shared;
        opening.skyColours = sky::SkyColoursFrom(Settings(), false);
        return opening;
    }

    testsupport::TempFolder folder;
    data::HorizonAltitudes shared{};
    const sky::SkyMoment moment = NightAtLondon();
};

TEST_F(HorizonWindowTest, DraggingTurnsTheViewBackAndADoubleClickCentresTheAzimuth)
{
    // The window starts from orientation 10, taken from the preferences.
    frmHorizon window(&moment, Settings(10), Opening());
    ASSERT_EQ(window.View().orientation, 10);
    // Thirty degrees to the right.
    window.PicturePressed(100, 40);
    // A release 30 units right of the press turns the view back by 30: 10 − 30 wraps to 340.
    window.PictureReleased(130, 40);
    EXPECT_EQ(window.View().orientation, 340);
    EXPECT_EQ(window.updCompass->value(), 340);
    EXPECT_EQ(window.lblAzimuth[0]->text(), QStringLiteral("0"));
    // Azimuth 0 stands at panorama 20: its label is under that point of the picture.
    const QRect picture = window.picHorizon->geometry();
    // The picture's width spans the 360 panorama units. The label's centre must lie within 2
    // pixels of 20/360 of the way across.
    EXPECT_NEAR(window.lblAzimuth[0]->geometry().center().x(), picture.left() + 20 / 360.0 * picture.width(), 2);
    // The double-clicked azimuth (340 + 50 = 30) comes to the middle.
    window.PicturePressed(50, 40);
    // A press and release at the same point leave the orientation alone. The double-click then
    // works from that last pressed point.
    window.PictureReleased(50, 40);
    window.PictureDoubleClicked();
    EXPECT_EQ(window.View().orientation, 210);
    // HorizonX(30, 210) = 30 − 210 + 360 = 180, the middle of the 0–360 panorama.
    EXPECT_DOUBLE_EQ(sky::HorizonX(30, window.View().orientation), 180);
}

TEST_F(HorizonWindowTest, ADrawnSkylineIsSavedAsOneRecordBetweenGroundAndZenith)
{
    frmHorizon window(&moment, Settings(), Opening());
    const QString caption = window.windowTitle();
    // The caption joins the object, site, weekday, local date and time from NightAtLondon, then
    // "Local time".
    EXPECT_EQ(caption, QStringLiteral("Moon         Garden     Monday   2024-Jan-15   21:00    Local time"));
    window.ButtonOf(frmHorizon::Edit)->click();
    ASSERT_TRUE(window.EditMode());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Drag cursor to edit horizon outline for Garden"));
    // From 85 degrees at column 10 to 90 at column 13: three columns of round(4.9 / 3) = 2 degrees
    // would reach 91; then to the ground at column 20 by round(-89.5 / 7) = -13 a column, -1 at
    // the end.
    window.PicturePressed(10.5, 85.2);
    window.PictureMoved(Qt::LeftButton, 13.5, 89.9);
    window.PictureMoved(Qt::LeftButton, 20.5, 0.4);
    window.PictureReleased(20.5, 0.4);
    const data::HorizonAltitudes& drawn = window.View().sky.customHorizon;
    EXPECT_EQ(drawn[10], 85);
    EXPECT_EQ(drawn[12], 89);
    // Column 13 would reach 85 + 3 × 2 = 91 and is held at 90.
    EXPECT_EQ(drawn[13], 90);
    EXPECT_EQ(drawn[19], 12);
    EXPECT_EQ(drawn[20], 0);
    // Drawing writes each column into the shared array at once, before any save.
    EXPECT_EQ(shared, drawn) << "the windows opened next show the edit";
    // Saving ends the edit, puts back the moment's caption and marks the horizon as changed.
    window.ButtonOf(frmHorizon::Save)->click();
    EXPECT_FALSE(window.EditMode());
    EXPECT_EQ(window.windowTitle(), caption);
    EXPECT_TRUE(window.HorizonChanged());

    const QByteArray file = folder.read("HORIZON.DAT");
    // One site's skyline is exactly one record.
    ASSERT_EQ(file.size(), data::HorizonRecordLength);
    const data::HorizonRecord record = data::DecodeHorizon(file);
    // The stored name is compared trimmed, since the record may pad it.
    EXPECT_EQ(record.siteName.trimmed(), QStringLiteral("Garden"));
    for (int azimuth = 0; azimuth < data::HorizonAzimuths; ++azimuth) {
        EXPECT_GE(record.altitudes[azimuth], 0) << azimuth;
        EXPECT_LE(record.altitudes[azimuth], 90) << azimuth;
    }
    EXPECT_EQ(record.altitudes, drawn);
    // With a skyline saved, there is now one to hide.
    EXPECT_TRUE(window.ButtonOf(frmHorizon::HideHorizon)->isEnabled());

    // Reopened, the view shows the saved skyline; "Delete" removes it.
    shared.fill(0);
    frmHorizon again(&moment, Settings(), Opening());
    EXPECT_EQ(again.View().sky.customHorizon, drawn);
    // Delete leaves HORIZON.DAT empty, clears the view's skyline to all zero and disables the hide
    // button.
    again.ButtonOf(frmHorizon::Delete)->click();
    EXPECT_TRUE(folder.read("HORIZON.DAT").isEmpty());
    EXPECT_EQ(again.View().sky.customHorizon, data::HorizonAltitudes{});
    EXPECT_FALSE(again.ButtonOf(frmHorizon::HideHorizon)->isEnabled());
}

TEST_F(HorizonWindowTest, AFailedSaveIsReportedAndLosesNeitherTheFileNorTheEdit)
{
    // A skyline of 3 degrees everywhere is saved first, so the test can check that a failed save
    // leaves those bytes untouched.
    data::HorizonAltitudes old{};
    old.fill(3);
    ASSERT_TRUE(data::SaveHorizon(folder.path(), QStringLiteral("Garden"), old).ok);
    const QByteArray before = folder.read("HORIZON.DAT");
    // The staging file cannot be created where a folder of its name stands.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("HORIZON.TMP")));

    frmHorizon window(&moment, Settings(), Opening());
    window.ButtonOf(frmHorizon::Edit)->click();
    // Drawing level at 40 degrees from column 200 to 205 sets column 203, among others.
    window.PicturePressed(200.5, 40);
    window.PictureMoved(Qt::LeftButton, 205.5, 40);
    window.PictureReleased(205.5, 40);
    // The recorder is made after drawing, so it counts only what Save reports.
    ui::MessageRecorder messages;
    window.ButtonOf(frmHorizon::Save)->click();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.LastText().startsWith(QStringLiteral("The custom horizon could not be saved.")));
    EXPECT_EQ(folder.read("HORIZON.DAT"), before);
    EXPECT_EQ(window.View().sky.customHorizon[203], 40) << "the edit stays to be saved again";
    EXPECT_EQ(shared[203], 40);
    // A failed save does not mark the horizon as changed.
    EXPECT_FALSE(window.HorizonChanged());

    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("HORIZON.TMP")));
    window.ButtonOf(frmHorizon::Save)->click();
    // The retry succeeds without a second message.
    EXPECT_EQ(messages.Messages().size(), 1u);
    const auto saved = data::LoadHorizon(folder.path(), QStringLiteral("Garden"));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)[203], 40);
}

TEST_F(HorizonWindowTest, CaptionsShrinkToFitTheirButtons)
{
    frmHorizon window(&moment, Settings(), Opening());
    window.show();
    QPushButton* coordinates = window.ButtonOf(frmHorizon::Coordinates);
    const QFontMetrics metrics = window.fontMetrics();
    // 60 twips in pixels (1440 twips to the inch), e.g. 4 pixels at 96 dpi. This is the margin
    // each caption must leave inside its button.
    const double room = 60 * window.logicalDpiX() / 1440.0;
    auto fits = [&](QPushButton* button) {
        // The '&' mnemonic marker is removed, since it is not drawn as a character.
        return metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) < button->width() - room;
    };
    // At the narrowest width the Coordinates caption must be shortened; at 2400 pixels it is shown
    // in full.
    window.resize(window.minimumWidth(), window.height());
    const QString narrow = coordinates->text();
    EXPECT_NE(narrow, QStringLiteral("&Coordinates"));
    window.resize(2400, window.height());
    EXPECT_EQ(coordinates->text(), QStringLiteral("&Coordinates"));
    EXPECT_EQ(window.ButtonOf(frmHorizon::Grid)->text(), QStringLiteral("&Grids On"));
    // Even at the widest layout the picture keeps some height.
    EXPECT_GT(window.picHorizon->height(), 0);
    for (int b = 0; b < frmHorizon::ButtonCount; ++b)
        EXPECT_TRUE(fits(window.ButtonOf(frmHorizon::Button(b)))) << window.ButtonOf(frmHorizon::Button(b))->text().toStdString();
}

TEST_F(HorizonWindowTest, WithoutAMomentTheViewIsTheSitesSkylineEditor)
{
    // The program folder is redirected and modal dialogs are recorded. The skyline editor's dialog
    // is handled inside the handler, while it is open.
    ui::ProgramFolderOverride programFolder(folder.path());
    ui::ModalRecorder modals;
    bool checked = false;
    modals.SetHandler([&](QDialog& dialog) {
        auto* view = dynamic_cast<frmHorizon*>(&dialog);
        // Any other dialog is dismissed at once.
        if (!view)
            return int(QDialog::Rejected);
        EXPECT_EQ(view->windowTitle(), QStringLiteral("Horizon for Garden"));
        for (const auto button : {frmHorizon::Labels, frmHorizon::SelectGrid, frmHorizon::Coordinates,
                                  frmHorizon::World, frmHorizon::Zenith, frmHorizon::HideHorizon})
            EXPECT_FALSE(view->ButtonOf(button)->isEnabled()) << button;
        // With no moment, the sky is drawn in its day colour.
        EXPECT_EQ(view->View().sky.skyColour, view->View().sky.skyColours.day);
        view->ButtonOf(frmHorizon::Edit)->click();
        // One stroke from column 0 to 359 at 20 degrees sets the whole skyline.
        view->PicturePressed(0.5, 20);
        view->PictureMoved(Qt::LeftButton, 359.5, 20);
        view->PictureReleased(359.5, 20);
        view->ButtonOf(frmHorizon::Save)->click();
        checked = true;
        // The dialog's result is Rejected, but the save has already been made inside it.
        return int(QDialog::Rejected);
    });
    OpenSkylineEditor(QStringLiteral("Garden"), Settings(), nullptr);
    // Proves the handler ran, so its checks were not skipped.
    ASSERT_TRUE(checked);
    const auto saved = data::LoadHorizon(folder.path(), QStringLiteral("Garden"));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)[0], 20);
    EXPECT_EQ((*saved)[359], 20);
}

TEST_F(HorizonWindowTest, TheOtherWindowsOfTheMomentOpenFromItsButtons)
{
    sky::SkyViewOptions options;
    HorizonOpening opening = Opening();
    opening.options = &options;
    int zenithOpened = 0;
    // Stands in for the zenith chart. It counts how often it is opened and turns the shared
    // options to 45, as the chart would.
    opening.openZenith = [&] {
        ++zenithOpened;
        // The zenith chart turned the shared view meanwhile.
        options.PRIMEDIRECTION = 45;
    };
    opening.openedFrom = HorizonNeighbour::Coordinates;
    // The window was opened from the coordinates window, so it must not open that window again.
    opening.openCoordinates = [] { FAIL() << "opened from the altitude and azimuth window"; };
    frmHorizon window(&moment, Settings(), opening);
    EXPECT_FALSE(window.ButtonOf(frmHorizon::Coordinates)->isEnabled());
    EXPECT_FALSE(window.ButtonOf(frmHorizon::World)->isEnabled()) << "nothing to open";
    ASSERT_TRUE(window.ButtonOf(frmHorizon::Zenith)->isEnabled());
    window.ButtonOf(frmHorizon::Edit)->click();
    // Opening the zenith chart while editing ends the edit. The window then takes up the
    // orientation the chart left in the shared options.
    window.ButtonOf(frmHorizon::Zenith)->click();
    EXPECT_EQ(zenithOpened, 1);
    EXPECT_FALSE(window.EditMode()) << "opening the zenith chart ends the edit";
    EXPECT_EQ(window.View().orientation, 45);
    window.ButtonOf(frmHorizon::Grid)->click();
    // The grid toggle is written through to the shared options.
    EXPECT_EQ(options.HORIZONGRIDSON, window.View().sky.options.HORIZONGRIDSON) << "toggles change the shared copy";
}

} // namespace
