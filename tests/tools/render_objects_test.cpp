// noctigram-batch render for the object graph types, with the objects and masks of the shipped
// program folder (POSITION.DAT, ELEMENTS.DAT, METEOR.DAT, ALTMASK.DAT).
#include "batch_test_support.h"

#include "data/preferences.h"
#include "support/temp_folder.h"
#include "ui/windows_colour.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

using namespace batchtest;

namespace {

// Builds a render command for a year at London, 600 pixels high, that reads objects and masks from
// the shipped program folder; the caller's type and object options go at the end.
std::vector<std::string> RenderArgs(const testsupport::TempFolder& out, std::vector<std::string> object)
{
    // The output is always graph.png in the given folder, so each case uses its own folder to keep
    // pictures apart.
    std::vector<std::string> args{"render", "--from", "2025-01-01", "--to", "2025-12-31", "--out",
                                  out.file("graph.png").toStdString(), "--lat", "51.5", "--west-longitude", "0.12",
                                  "--height", "600", "--program-folder", NOCTIGRAM_PROGRAM_DIR};
    // Appended last, so any option repeated in object replaces the one set here.
    args.insert(args.end(), object.begin(), object.end());
    return args;
}

// Pixels within `tolerance` of the colour in every channel.
int PixelsOf(const QImage& image, const QColor& colour, int tolerance = 0)
{
    // With tolerance 0 only an exact colour counts; with 30, a pixel (230, 100, 100) counts as
    // (255, 128, 128), since 25 and 28 are both within 30.
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Only red, green and blue are compared; alpha is ignored.
            const QColor pixel(image.pixel(x, y));
            count += near(pixel.red(), colour.red()) && near(pixel.green(), colour.green()) &&
                             near(pixel.blue(), colour.blue())
                         ? 1
                         : 0;
        }
    return count;
}

// Each object shows its band in the object colour (the default settings: by night, rise to set); the
// Perseids' band is faded a little even on the night nearest their maximum.
TEST(BatchRenderObjects, EveryObjectTypeDrawsItsBand)
{
    // Each entry is type then object, so o[1] and o[3] label the trace.
    const std::vector<std::vector<std::string>> objects = {
        {"--type", "Planet", "--planet", "Jupiter"},
        {"--type", "Fixed", "--object", "Orion nebula"},
        {"--type", "Moving", "--object", "(4) Vesta"},
        {"--type", "Meteor stream", "--object", "Perseids"},
    };
    // The expected colour is the default OBJECTCOLOUR, which the picture must use for the object's
    // band.
    const QColor object = ui::ColourFromWindowsRgb(data::Preferences().OBJECTCOLOUR);
    for (const auto& o : objects) {
        SCOPED_TRACE(o[1] + " " + o[3]);
        testsupport::TempFolder folder;
        const BatchOutput result = RunBatchCommand(RenderArgs(folder, o));
        ASSERT_EQ(result.status, 0) << result.err;
        const QImage image(folder.file("graph.png"));
        ASSERT_FALSE(image.isNull());
        // A tolerance of 30 lets slightly faded band pixels, such as the Perseids', still count.
        EXPECT_GT(PixelsOf(image, object, 30), 100);
    }
}

// "Ten degrees" colours the Orion nebula's band below 10 degrees in its level colour (255/128/128).
TEST(BatchRenderObjects, MaskLevelsFromAltmaskDat)
{
    testsupport::TempFolder folder;
    const BatchOutput result =
        RunBatchCommand(RenderArgs(folder, {"--type", "Fixed", "--object", "Orion nebula", "--mask", "Ten degrees"}));
    ASSERT_EQ(result.status, 0) << result.err;
    // The level colour must match exactly, with tolerance zero.
    EXPECT_GT(PixelsOf(QImage(folder.file("graph.png")), QColor(255, 128, 128)), 100);
}

// Without --object or --planet the object is the one NOCTIG.DAT names for the type, as the main
// window takes it.
TEST(BatchRenderObjects, TheObjectOfTheSettingsByDefault)
{
    const QColor object = ui::ColourFromWindowsRgb(data::Preferences().OBJECTCOLOUR);
    for (const std::string type : {"Fixed", "Planet"}) {
        SCOPED_TRACE(type);
        testsupport::TempFolder folder;
        // Names a default object for both the Fixed and the Planet types, so no --object or
        // --planet is given.
        folder.write("NOCTIG.DAT", "\"FIXED\",\"Orion nebula\"\r\n\"PLANET\",\"Jupiter\"\r\n");
        // Once the program folder becomes this temp folder, the Orion nebula must be found in its
        // POSITION.DAT.
        ASSERT_TRUE(QFile::copy(NOCTIGRAM_PROGRAM_DIR "/POSITION.DAT", folder.file("POSITION.DAT")));
        std::vector<std::string> args = RenderArgs(folder, {"--type", type});
        // A second --program-folder, later than the shipped one in RenderArgs, makes the temp
        // folder the one read.
        args.insert(args.end(), {"--program-folder", folder.path().toStdString()});
        const BatchOutput result = RunBatchCommand(args);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_GT(PixelsOf(QImage(folder.file("graph.png")), object, 30), 100);
    }
}

TEST(BatchRenderObjects, MissingOrUnknownObjectsGiveOneLineAndStatusTwo)
{
    // Each case pairs the object options with a piece of the one error line expected.
    const struct {
        std::vector<std::string> object;
        const char* message;
    } cases[] = {
        {{"--type", "Moving"}, "--object NAME is required: NOCTIG.DAT names no moving object"},
        {{"--type", "Fixed", "--ra", "5.5"}, "--object NAME or --ra HOURS --dec DEG is required"},
        {{"--type", "Planet", "--planet", "Pluto"}, "--planet must be"},
        {{"--type", "Fixed", "--object", "No such nebula"}, "--object No such nebula: No such nebula is not in POSITION.DAT"},
        {{"--type", "Moving", "--object", "No such comet"}, "--object No such comet: No such comet is not in ELEMENTS.DAT"},
        {{"--type", "Meteor stream", "--object", "No such stream"}, "--object No such stream: No such stream is not in METEOR.DAT"},
        {{"--type", "Fixed", "--object", "Orion nebula", "--mask", "No such mask"},
         "--mask No such mask: No such mask is not in ALTMASK.DAT"},
        {{"--type", "Comet"}, "--type must be"},
    };
    for (const auto& c : cases) {
        testsupport::TempFolder folder;
        const BatchOutput result = RunBatchCommand(RenderArgs(folder, c.object));
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        // Checked as a substring, so a message such as "--planet must be" matches whatever text
        // follows it.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

} // namespace
