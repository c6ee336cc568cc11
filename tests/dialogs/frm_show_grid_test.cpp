// The "Sky options" dialog's colour swatches show the lines' colours, and follow night vision as
// every other picture does.
#include "dialogs/frm_show_grid.h"

#include "ui/night_vision.h"
#include "ui/picture_area.h"

#include <gtest/gtest.h>

namespace {

TEST(SkyOptionsSwatches, ShowTheLinesColoursAndFollowNightVision)
{
    // Each line gets its own colour, so a swatch that showed a neighbour's colour would fail the
    // check.
    sky::SkyViewColours colours;
    colours.equator = QColor(200, 40, 40);
    colours.ecliptic = QColor(230, 230, 0);
    colours.galactic = QColor(40, 200, 40);
    colours.grid = QColor(90, 90, 255);
    colours.cardinal = QColor(255, 255, 255);
    frmShowGrid dialog(sky::SkyViewOptions{}, colours, false, -30);
    const std::pair<const char*, QColor> swatches[] = {{"picEquator", colours.equator},
                                                       {"picEcliptic", colours.ecliptic},
                                                       {"picGalactic", colours.galactic},
                                                       {"picAltAz", colours.grid},
                                                       {"picCardinal", colours.cardinal}};
    // The day, night, day order also checks that turning night vision off again brings back the
    // plain colours instead of leaving the night version on the swatches.
    for (bool night : {false, true, false}) {
        ui::SetNightVision(night);
        for (const auto& [name, colour] : swatches) {
            auto* swatch = dialog.findChild<ui::PictureArea*>(QLatin1String(name));
            ASSERT_NE(swatch, nullptr) << name;
            // grab() renders the swatch as it now paints, so the check reads the drawn pixel at
            // its centre rather than any stored colour value.
            const QColor shown = swatch->grab().toImage().pixelColor(swatch->width() / 2, swatch->height() / 2);
            // The swatch name and the night flag in the message tell which swatch failed and in
            // which pass.
            EXPECT_EQ(shown, night ? ui::NightVisionColour(colour) : colour) << name << " night " << night;
        }
    }
}

} // namespace
