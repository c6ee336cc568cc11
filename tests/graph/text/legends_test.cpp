// The legend strip (the altitude mask's bar, the planets under their buttons) and the band legend of
// the status line: the wording that fits, and the pixels where the measures put them.
#include "graph/text/band_legend.h"
#include "graph/text/mask_legend.h"
#include "graph/text/planet_legend.h"
#include "ui/image_surface.h"
#include "ui/windows_colour.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

// A measure of one unit per character, so the widths in the cases below are counts of characters.
double Characters(const QString& text)
{
    return text.size();
}

// The box is clipped to the image, so a box reaching past an edge tests only the pixels inside.
bool AnyPixel(const QImage& image, const QRect& box, const std::function<bool(QColor)>& test)
{
    for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), image.height() - 1); ++y)
        for (int x = std::max(box.left(), 0); x <= std::min(box.right(), image.width() - 1); ++x)
            if (test(QColor(image.pixel(x, y))))
                return true;
    return false;
}

// ---- Strips on paper ----------------------------------------------------------------------------

// On paper the legend lies under the caption's row and the status row at the frame's foot, across the
// frame, in the graph's coordinates times the print factor, y growing down a portrait graph's page and
// up a landscape graph's.
TEST(TextStrips, OnPaperTheRowsOfTheFrame)
{
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        GraphState state;
        state.Printing = true;
        state.PrintPixelFactor = 3;
        state.Geometry.Landscape = landscape;
        TextBands& text = state.Geometry.Text;
        text.FrameLeftPixel = -50;
        text.FrameRightPixel = 750;
        text.StatusGapPixels = 27;
        text.LegendPixels = 18;
        text.StatusPixels = 18;
        text.TextTopPixel = landscape ? 600 : -100;
        text.TextBottomPixel = landscape ? -60 : 560;
        ui::ImageSurface page(QSize(2400, 2400));
        if (landscape)
            page.SetScale(-150, 1900, 2250, -500);
        else
            page.SetScale(-150, -300, 2250, 2100);
        data::Preferences p;
        const PaintContext paint{state, p, {page, page, page, page}};
        // On a landscape page y grows upwards, so moving down the frame means a negative step.
        const double down = landscape ? -1 : 1;

        const TextStrip legend = LegendStripOf(paint);
        // The strip runs across the frame at the print factor: -50 x 3 = -150 and 750 x 3 = 2250.
        EXPECT_EQ(legend.left, -150);
        EXPECT_EQ(legend.right, 2250);
        // In portrait, 3 x (-100 + 27) = -219; in landscape, 3 x (600 - 27) = 1719.
        EXPECT_EQ(legend.top, 3 * (text.TextTopPixel + down * 27));
        EXPECT_EQ(legend.height, 3 * 18);
        EXPECT_EQ(legend.down, down);
        const TextStrip status = StatusStripOf(paint);
        // The status strip sits one status height above the foot: 3 x (560 - 18) = 1626 in
        // portrait.
        EXPECT_EQ(status.top, 3 * (text.TextBottomPixel - down * 18));
        EXPECT_EQ(status.Y(status.height), 3 * text.TextBottomPixel) << "down to the frame's foot";
    }
}

// ---- The altitude mask's legend -----------------------------------------------------------------

TEST(MaskLegend, NameAndBarInTheWidestFormThatFits)
{
    // "Deep sky": 8 characters; the forms need 8 + 8 + 50, 8 + 2 + 40 and 4 + 1 + 30.
    const struct {
        double width;
        const char* name;
        double barLeft;
        double barLength;
    } cases[] = {
        {66, "Deep sky", 16, 50}, {65, "Deep sky", 10, 40}, {50, "Deep sky", 10, 40},
        {49, "Deep", 5, 30},      {10, "Deep", 5, 30},
    };
    // Width 66 is exactly 8 + 8 + 50, and 65 falls one short of it. Below 50 even the middle form
    // fails, and the shortest form is given however little room there is, as width 10 shows.
    for (const auto& c : cases) {
        const MaskLegendFit fit = FitMaskLegend(QStringLiteral("Deep sky"), c.width, Characters);
        EXPECT_EQ(fit.name, c.name) << "width " << c.width;
        EXPECT_EQ(fit.barLeft, c.barLeft) << "width " << c.width;
        EXPECT_EQ(fit.barLength, c.barLength) << "width " << c.width;
    }
}

TEST(MaskLegend, ShownLevelsFillTheirCellsAndAreLabelledAtTheCellsEnds)
{
    const QColor bar(0xff, 0xff, 0x80);
    const QColor red(Qt::red);
    const QColor blue(Qt::blue);
    MaskLevels levels;
    levels.levels[0] = {10, 9.9f, 0x0000ff, 0, true};   // Windows RGB: red
    levels.levels[1] = {20, 19.9f, 0x00ff00, 0, false}; // hidden: the bar's own colour
    levels.levels[2] = {30, 29.9f, 0xff0000, 0, true};  // blue
    ui::ImageSurface legend(QSize(600, 20));
    AltMaskLegend(PictureStrip(legend), QStringLiteral("Deep sky"), levels, bar, false);

    // The fit is worked out again with the surface's own text widths, to find where AltMaskLegend
    // put the bar.
    const MaskLegendFit fit = FitMaskLegend(QStringLiteral("Deep sky"), 600,
                                            [&](const QString& text) { return legend.TextWidth(text); });
    ASSERT_EQ(fit.name, "Deep sky");
    // The bar is split into ten equal cells. Cell k is sampled at its centre, barLeft + (k + 0.5)
    // x cell, on pixel row 2, inside the bar.
    const double cell = fit.barLength / 10;
    auto cellColour = [&](int cellIndex) {
        return QColor(legend.Image().pixel(int(fit.barLeft + (cellIndex + 0.5) * cell), 2)).name().toStdString();
    };
    EXPECT_EQ(cellColour(0), red.name().toStdString());
    EXPECT_EQ(cellColour(1), bar.name().toStdString());
    EXPECT_EQ(cellColour(2), blue.name().toStdString());
    EXPECT_EQ(cellColour(9), bar.name().toStdString());

    // Digits under the bar: at the ends of the shown cells 1 and 3, none at the end of the hidden one.
    const QImage& image = legend.Image();
    auto inkUnder = [&](double x) {
        // The digits are sought in a 5-pixel-wide box around x, rows 8 to 19, under the bar; ink
        // means grey below 100.
        return AnyPixel(image, QRect(int(x) - 2, 8, 5, 12), [](QColor c) { return qGray(c.rgb()) < 100; });
    };
    EXPECT_TRUE(inkUnder(fit.barLeft)) << "the 0 at the bar's start";
    EXPECT_TRUE(inkUnder(fit.barLeft + cell)) << "10";
    EXPECT_FALSE(inkUnder(fit.barLeft + 2 * cell)) << "no 20";
    EXPECT_TRUE(inkUnder(fit.barLeft + 3 * cell)) << "30";
    EXPECT_TRUE(AnyPixel(image, QRect(0, 0, int(legend.TextWidth(QStringLiteral("Deep"))), 20),
                         [](QColor c) { return qGray(c.rgb()) < 100; }))
        << "the mask's name";
}

// ---- The planets' legend ------------------------------------------------------------------------

TEST(PlanetLegend, SlotsFollowTheSelectButton)
{
    data::Preferences p;
    p.INPUTBAR = 1;
    p.SELECTIONBUTTON = data::FlagOff;
    // With the input bar and no select button there are 12 slots, with the Moon in slot 2 and the
    // planets from slot 3. The select button moves the planets to slot 4, and without the input
    // bar there are 13 slots with the Moon in slot 3.
    const PlanetSlots plain = PlanetLegendSlots(p);
    EXPECT_EQ(plain.count, 12);
    EXPECT_EQ(plain.moon, 2);
    EXPECT_EQ(plain.firstPlanet, 3);
    p.SELECTIONBUTTON = data::FlagOn;
    EXPECT_EQ(PlanetLegendSlots(p).firstPlanet, 4);
    p.SELECTIONBUTTON = data::FlagOff;
    p.INPUTBAR = 0;
    const PlanetSlots noInputBar = PlanetLegendSlots(p);
    EXPECT_EQ(noInputBar.count, 13);
    EXPECT_EQ(noInputBar.moon, 3);
}

TEST(PlanetLegend, LongestNameThatFits)
{
    const struct {
        int body;
        int room;
        const char* name;
    } cases[] = {{1, 7, "Mercury"}, {1, 6, "Merc"}, {1, 3, "Me"}, {4, 5, "Jupit"}, {4, 4, "Ju"},
                 {0, 4, "Moon"},    {0, 3, "Mo"},   {7, 4, "Nept"}, {2, 3, "Ven"}};
    // Room counts characters. Room 6 gives "Merc", not six letters, so each body's names come from
    // a fixed list of shortenings rather than a cut at the room.
    for (const auto& c : cases)
        EXPECT_EQ(PlanetLegendName(c.body, [&](const QString& text) { return text.size() <= c.room; }), c.name)
            << "body " << c.body << " in " << c.room;
}

TEST(PlanetLegend, EachShownBodyUnderItsButtonInItsColour)
{
    data::Preferences p;
    p.INPUTBAR = 1;
    p.SELECTIONBUTTON = data::FlagOff;
    p.USESCREENCOLOUR = data::FlagOn;
    // Every planet is hidden, then only Jupiter is shown again, so its colour may appear in one
    // slot only.
    for (std::int16_t* shown : {&p.DisplayMercury, &p.DisplayVenus, &p.DisplayMars, &p.DisplayJupiter,
                                &p.DisplaySaturn, &p.DisplayUranus, &p.DisplayNeptune})
        *shown = data::FlagOff;
    p.DisplayJupiter = data::FlagOn;
    p.JUPITERCOLOUR = 0x0000ff; // red
    p.MOONCOLOUR = 0xff0000;    // blue
    // Twelve slots of 100 pixels, matching the 12 slots counted with the input bar and no select
    // button.
    const int slotWidth = 100;
    for (const bool symbols : {true, false}) {
        SCOPED_TRACE(symbols ? "symbols" : "ticks");
        p.USESCREENSYMBOL = data::FlagOf(symbols);
        ui::ImageSurface legend(QSize(12 * slotWidth, 24));
        PlanetLegend(PictureStrip(legend), p, true, false, 1);
        const QImage& image = legend.Image();
        auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
        auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
        auto slot = [&](int index) { return QRect(index * slotWidth, 0, slotWidth, 24); };
        // Slot 6 is the planets' first slot, 3, plus three: Mercury, Venus and Mars take slots 3
        // to 5.
        EXPECT_TRUE(AnyPixel(image, slot(6), red)) << "Jupiter under the fourth planet button";
        EXPECT_TRUE(AnyPixel(image, slot(2), blue)) << "the Moon under M&oon";
        // No other slot shows either colour: only the shown bodies are drawn, each in its own slot
        // only.
        for (const int other : {0, 1, 3, 4, 5, 7, 8, 9, 10, 11}) {
            EXPECT_FALSE(AnyPixel(image, slot(other), red)) << "slot " << other;
            EXPECT_FALSE(AnyPixel(image, slot(other), blue)) << "slot " << other;
        }
    }
}

// ---- The band legend ----------------------------------------------------------------------------

BandLegendSubject Subject(bool hazeForm, bool maskShown, bool duskShown)
{
    BandLegendSubject subject;
    subject.nightDegrees = -18.0000000001; // as the radians of the run give it back
    subject.duskDegrees = -12;
    subject.hazeForm = hazeForm;
    subject.haze = 5;
    subject.maskName = QStringLiteral("Deep sky objects");
    subject.maskShown = maskShown;
    subject.duskShown = duskShown;
    return subject;
}

TEST(BandLegend, WordingOfEachStage)
{
    const struct {
        int stage;
        const char* night;
        const char* haze;
        const char* mask;
        const char* dusk;
    } stages[] = {
        {1, " Night when Sun below -18 degrees ", "  Haze level at + 5 degrees ", "  Mask:  Deep sky objects",
         " Dusk when Sun below -12 degrees "},
        {2, " Night : Sun -18 degrees ", "  Haze + 5 degrees ", "  Deep sky objects", " Dusk : Sun -12 degrees "},
        {3, " Night -18", "  Haze + 5", "  Deep sky objects", " Dusk -12 "},
        {4, " Night -18", "  H + 5", "Deep s", " D -12 "},
        {5, " N -18", " ", " ", " "},
    };
    for (const auto& s : stages) {
        // hazeForm puts the haze level in the mask field; without it the field holds the mask's
        // name.
        const BandLegendTexts haze = BandLegendStage(s.stage, Subject(true, true, true));
        const BandLegendTexts mask = BandLegendStage(s.stage, Subject(false, true, true));
        EXPECT_EQ(haze.night, s.night) << "stage " << s.stage;
        EXPECT_EQ(haze.mask, s.haze) << "stage " << s.stage;
        EXPECT_EQ(mask.mask, s.mask) << "stage " << s.stage;
        EXPECT_EQ(haze.dusk, s.dusk) << "stage " << s.stage;
    }
}

// Every form writes the limits as the same whole degrees, rounded to the nearest: the radians of
// a setting come back a hair either side of their degrees.
TEST(BandLegend, EveryStageRoundsTheLimitsToTheNearestDegree)
{
    // -17.99998, -18.0000000001 and -18.4 all round to -18, and -11.99999 to -12. Stage 5 leaves
    // dusk a single blank, so dusk is checked for stages 1 to 4 only.
    for (const double night : {-17.99998, -18.0000000001, -18.4}) {
        BandLegendSubject subject = Subject(true, true, true);
        subject.nightDegrees = night;
        subject.duskDegrees = -11.99999;
        for (int stage = 1; stage <= 5; ++stage) {
            const BandLegendTexts texts = BandLegendStage(stage, subject);
            EXPECT_TRUE(texts.night.contains(QStringLiteral("-18"))) << night << " stage " << stage << ": "
                                                                    << texts.night.toStdString();
            if (stage < 5) {
                EXPECT_TRUE(texts.dusk.contains(QStringLiteral("-12"))) << "stage " << stage << ": "
                                                                       << texts.dusk.toStdString();
            }
        }
    }
}

TEST(BandLegend, ShortensUntilHalfTheNightAndTheWiderSideFitHalfTheLine)
{
    // Room: half the width less nine blanks, for half the centre text and the wider side text.
    const struct {
        double width;
        bool maskShown;
        bool duskShown;
        const char* night;
    } cases[] = {
        {118, true, true, " Night when Sun below -18 degrees "}, // 17 + 33 <= 59 - 9
        {117, true, true, " Night : Sun -18 degrees "},
        {91, true, true, " Night : Sun -18 degrees "},           // 12.5 + 24 <= 45.5 - 9
        {90, true, true, " Night -18"},
        {48, true, true, " Night -18"},
        {47, true, true, " Night -18"},                          // stage 4: " D -12 " and "  H + 5"
        {41, true, true, " N -18"},
        {70, false, false, " Night when Sun below -18 degrees "}, // nothing at the sides
        {70, false, true, " Night -18"},
    };
    // Room is width / 2 - 9. At 90 it is 36, while stage 2 needs 12.5 + 24 = 36.5, so stage 3
    // follows. At 48 the room is 15 and stage 3 needs 5 + 10, so it fits. At 41 the room is 11.5
    // and stage 4 needs 5 + 7 = 12, so stage 5 follows. With only dusk at 70 the room is 26, too
    // little for stage 2's 36.5 but enough for stage 3.
    for (const auto& c : cases) {
        const BandLegendTexts texts = FitBandLegend(Subject(true, c.maskShown, c.duskShown), c.width, Characters);
        EXPECT_EQ(texts.night, c.night) << "width " << c.width << (c.maskShown ? ", mask" : "")
                                        << (c.duskShown ? ", dusk" : "");
    }
    // At width 47 the room is 14.5. Stage 3's dusk " Dusk -12 " needs 5 + 10 = 15, so the shortest
    // dusk, " D -12 ", is used.
    EXPECT_EQ(FitBandLegend(Subject(true, true, true), 47, Characters).dusk, " D -12 ");
}

TEST(BandLegend, SubjectFromTheGraph)
{
    GraphState state;
    state.Type = GraphType::Fixed;
    state.Twilight = astro::SetTwilightAltitudes("Nautical");
    state.Mask.name = QStringLiteral("Deep sky");
    state.MaskShown = true;
    data::Preferences p;
    p.USEOBJECTCOLOUR = data::FlagOn;
    p.CurrentHaze = 7;
    BandLegendSubject subject = BandLegendSubjectOf(state, p);
    // Nautical twilight gives limits of -12 for night and -6 for dusk here.
    EXPECT_EQ(BandLegendStage(1, subject).night, " Night when Sun below -12 degrees ");
    EXPECT_EQ(BandLegendStage(1, subject).dusk, " Dusk when Sun below -6 degrees ");
    EXPECT_EQ(BandLegendStage(1, subject).mask, "  Mask:  Deep sky");
    EXPECT_TRUE(subject.maskShown);

    // With USEOBJECTCOLOUR off, the mask field gives the current haze, 7, instead of the mask's
    // name.
    p.USEOBJECTCOLOUR = data::FlagOff;
    EXPECT_EQ(BandLegendStage(1, BandLegendSubjectOf(state, p)).mask, "  Haze level at + 7 degrees ");
    p.USEOBJECTCOLOUR = data::FlagOn;
    state.Mask.name = QStringLiteral("Haze");
    EXPECT_TRUE(BandLegendSubjectOf(state, p).hazeForm);
    state.Type = GraphType::AllPlanets;
    // AllPlanets gives no mask even though MaskShown is set.
    EXPECT_FALSE(BandLegendSubjectOf(state, p).maskShown) << "the planets have no mask";
}

TEST(BandLegend, NightInTheMiddleMaskLeftDuskRight)
{
    for (const bool sides : {false, true}) {
        GraphState state;
        state.Type = GraphType::Sun;
        state.MaskShown = sides;
        state.DuskShown = sides;
        data::Preferences p;
        // Only the status surface has room: a strip 1000 pixels wide and 20 high, on which the
        // band legend is drawn.
        ui::ImageSurface graph(QSize(1, 1)), frame(QSize(1, 1)), status(QSize(1000, 20)), legend(QSize(1, 1));
        BandLegend({state, p, {graph, frame, status, legend}});
        auto ink = [&](int left, int right) {
            const QRect box(left, 0, right - left, 20);
            return AnyPixel(status.Image(), box, [](QColor c) { return qGray(c.rgb()) < 100; });
        };
        // The night text stands around the strip's middle, 500.
        EXPECT_TRUE(ink(420, 580)) << "the night, centred";
        EXPECT_EQ(ink(0, 150), sides) << "the haze level at the left";
        EXPECT_EQ(ink(850, 1000), sides) << "the dusk at the right";
        const double margin = status.TextWidth(QStringLiteral("  "));
        // The right-hand text stops two blanks' width short of the strip's right edge.
        EXPECT_FALSE(ink(int(1000 - margin) + 1, 1000)) << "two blanks' margin at the right";
    }
}

} // namespace
} // namespace graph
