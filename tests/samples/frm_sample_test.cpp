// The samples window: every menu item's caption and explanation as they stand, word for word and
// blank for blank; the state it starts in; the keys that close it; what its pictures show.
#include "samples/frm_sample.h"

#include "samples/sample_timetable.h"
#include "ui/picture_area.h"
#include "ui/windows_colour.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using samples::SampleKind;

// Finds a menu entry by the texts it shows, ampersands included. A top-level entry with no submenu
// is returned as soon as its text matches, and the item text is ignored; this is why "Nearest
// C&urrent Type" and "&Close" are looked up with an empty item. If the top-level text matches but
// no item does, the search goes on through the other top-level entries. When nothing matches, a
// non-fatal failure is recorded and null is returned.
QAction* Item(frmSample& window, const QString& menu, const QString& item)
{
    for (QAction* top : window.menuBar->actions())
        if (top->text() == menu) {
            if (!top->menu())
                return top;
            for (QAction* action : top->menu()->actions())
                if (action->text() == item)
                    return action;
        }
    ADD_FAILURE() << menu.toStdString() << " / " << item.toStdString();
    return nullptr;
}

// One menu item together with the caption it sets and the explanation lines it shows. An empty
// explanation means those lines are not checked.
struct ItemCase {
    const char* menu;
    const char* item;
    const char* caption;
    QStringList explanation;
};

TEST(FrmSample, EachItemShowsItsCaptionAndExplanation)
{
    // Leading and trailing blanks are part of the expected texts and must match exactly. Lines
    // shared by several items are kept in one place here.
    const QString objectMask = " Object altitudes can be indicated either by a single haze level or a colour coded mask";
    const QString planetsOn = " Night lines shaded with sky colours or moon colour when moon is up. Black horizontal "
                              "ticks for Sun rise, set and darkness. ";
    const QString planetsOff = " Night lines are blank or shaded moon colour when moon is up. Black horizontal ticks "
                               "for Sun rise, set and darkness. ";
    // The captions differ in the number of blanks after "Timetable,": three for most, four for the
    // "Moon" and "All Planets" sky-on items and for "Symbols". The texts also keep "moon phase ,
    // thick" with its blank before the comma.
    const ItemCase cases[] = {
        {"&Fixed, Moving or Planet", "&Sky and object colours on",
         "Noctigram sample Timetable,   Fixed or Moving, Sky colours on, Vertical day lines",
         {" Each night is represented by a vertical band, User defined shadings for daylight, twilight, dusk and night "
          "conditions.",
          " Lines in object colour when up or haze colour if object in haze. Horizontal ticks for Sun rise, set and "
          "darkness.",
          objectMask}},
        {"&Fixed, Moving or Planet", "Sky and object colours &off",
         "Noctigram sample Timetable,   Fixed or Moving, Sky colours off, Vertical day lines",
         {" Each night is a vertical line, the line is blank during daylight or if the object is down. Line is thickest "
          "when the moon is down,",
          " thick at new moon, thinner at full moon, thinnest in twilight, broken lines in haze. Horizontal ticks for "
          "Sun rise, set and darkness."}},
        {"&Fixed, Moving or Planet", "Object colours and &mask on",
         "Noctigram sample Timetable,   Fixed or Moving, Sky colours on, Vertical day lines", {}},
        {"&Moon", "&Sky colours on", "Noctigram sample Timetable,    Moon Only, Sky colours on, Vertical day lines",
         {" Each night is represented by a vertical band. User defined shadings for daylight, twilight, dusk and night "
          "conditions.",
          " Night lines shaded in moon colour when moon is up. Black horizontal ticks for Sun rise, set and darkness.",
          " Moon altitudes can be indicated either by a single haze level or a colour coded mask"}},
        {"&Moon", "Sky colours &off", "Noctigram sample Timetable,   Moon Only, Sky colours off, Vertical day lines",
         {" Each night is represented by a vertical line. Very thick vertical lines when the moon is down, very thin "
          "vertical lines",
          " in deep twilight. The thickness of the lines roughly indicates moon phase , thick at new moon, thin at full "
          "moon."}},
        {"All &Planets", "&Sky colours on", "Noctigram sample Timetable,    All Planets, Sky colours on, Vertical day lines",
         {planetsOn, " Coloured horizontal ticks represent planets rising or setting, vertical ticks are for a short "
                     "period after rising or before setting. "}},
        {"All &Planets", "Sky colours &off",
         "Noctigram sample Timetable,   All Planets, Sky colours off, Vertical day lines",
         {planetsOff, " Coloured horizontal ticks represent planets rising or setting, vertical ticks are for a short "
                      "period after rising or before setting. "}},
        {"All &Planets", "S&ymbols", "Noctigram sample Timetable,    All Planets, Symbols, Sky colours off, Vertical day lines",
         {planetsOff, " Black symbols represent planets rising or setting, vertical ticks are for a short period after "
                      "rising or before setting. "}},
        {"&Object List", "&Sky and object colours on", "Noctigram single night object list -  sky colours on ",
         {" The timetable is for a single night with rising and setting of each object represented by a horizontal band "
          "in object colours.",
          " Background shaded with sky colours or moon colour when moon is up. Black vertical lines for Sun rise, set "
          "and darkness. ",
          objectMask}},
        {"&Object List", "Sky colours &off", "Noctigram single night object list -  sky colours off",
         {" The timetable is for a single night with rising and setting of each object represented by a horizontal band "
          "in object colours.",
          " Background shaded with moon colour when moon is up. Black vertical lines for Sun rise, set and darkness. "}},
    };
    // A single window serves all the cases. Each trigger starts from the state the previous item
    // left, and the window first opens on the Moon type.
    frmSample window(QStringLiteral("Moon"), data::Preferences());
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " / " + c.item);
        QAction* action = Item(window, QLatin1String(c.menu), QLatin1String(c.item));
        ASSERT_NE(action, nullptr);
        // QAction::trigger emits triggered at once, so the caption and explanation have already
        // changed when the next line reads them.
        action->trigger();
        EXPECT_EQ(window.windowTitle(), QLatin1String(c.caption));
        // "Object colours and mask on" gives the same caption as the sky-on item, and its
        // explanation is not checked.
        if (!c.explanation.isEmpty())
            EXPECT_EQ(window.Explanation(), c.explanation);
    }
}

// The symbols with their colours: the caption's other forms, as the settings choose them.
TEST(FrmSample, PlanetSymbolCaptionsFollowTheSettings)
{
    // The symbol setting is on in every case. Only the sky and colour settings change, and the
    // second explanation line ends in ". " only when sky colours are off.
    const struct {
        bool sky, colours;
        const char* ending;
        const char* second;
    } cases[] = {
        {true, true, "  All Planets, Symbol colours, Sky colours on, Vertical day lines",
         " Coloured symbols represent planets rising or setting, vertical ticks are for a short period after rising or "
         "before setting"},
        {true, false, "  All Planets, Symbols, Sky colours on, Vertical day lines",
         " Black symbols represent planets rising or setting, vertical ticks are for a short period after rising or "
         "before setting"},
        {false, true, "  All Planets, Symbol colours, Sky colours off, Vertical day lines",
         " Coloured symbols represent planets rising or setting, vertical ticks are for a short period after rising or "
         "before setting. "},
    };
    for (const auto& c : cases) {
        data::Preferences preferences;
        preferences.USESKYCOLOUR = data::FlagOf(c.sky);
        preferences.USESCREENSYMBOL = data::FlagOn;
        preferences.USESCREENCOLOUR = data::FlagOf(c.colours);
        // The window reads these preferences when it is built. A window opened on "All Planets"
        // therefore starts in the symbol form without any menu click.
        frmSample window(QStringLiteral("All Planets"), preferences);
        // Each ending starts with two blanks, which gives three blanks after the comma.
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Noctigram sample Timetable, ") + QLatin1String(c.ending));
        // QStringList::value gives an empty string when there is no second line, so a missing line
        // fails the comparison instead of reading out of range.
        EXPECT_EQ(window.Explanation().value(1), QLatin1String(c.second));
    }
}

TEST(FrmSample, StartsFromTheCurrentTypeAndComesBackToIt)
{
    // "Sun" opens on the Moon sample. "Fixed" and "Meteor stream" both open on the Object sample.
    const std::pair<const char*, SampleKind> cases[] = {
        {"List", SampleKind::List},     {"All Planets", SampleKind::AllPlanets}, {"Sun", SampleKind::Moon},
        {"Moon", SampleKind::Moon},     {"Fixed", SampleKind::Object},           {"Meteor stream", SampleKind::Object},
    };
    for (const auto& [type, kind] : cases) {
        frmSample window(QLatin1String(type), data::Preferences{});
        EXPECT_EQ(window.State().kind, kind) << type;
        // The window first switches to another menu item, so the check after "Nearest C&urrent
        // Type" shows the window returning to the kind it started with.
        Item(window, QStringLiteral("&Moon"), QStringLiteral("Sky colours &off"))->trigger();
        Item(window, QStringLiteral("Nearest C&urrent Type"), {})->trigger();
        EXPECT_EQ(window.State().kind, kind) << type;
    }
}

TEST(FrmSample, EscapeAnyKeyAndCloseCloseIt)
{
    {
        // Alt alone leads to the menu and closes nothing.
        frmSample window(QStringLiteral("Moon"), data::Preferences());
        window.show();
        // Pressing and releasing Alt alone must leave the window open.
        QTest::keyClick(&window, Qt::Key_Alt);
        EXPECT_TRUE(window.isVisible());
    }
    // Each way of closing gets a fresh window: Escape, an ordinary key (A), the cancel button, or
    // the "&Close" menu entry.
    for (int way = 0; way < 4; ++way) {
        SCOPED_TRACE(way);
        frmSample window(QStringLiteral("Moon"), data::Preferences());
        window.show();
        ASSERT_TRUE(window.isVisible());
        switch (way) {
        case 0: QTest::keyClick(&window, Qt::Key_Escape); break;
        case 1: QTest::keyClick(&window, Qt::Key_A); break;
        case 2: window.cmdCancel->click(); break;
        default: Item(window, QStringLiteral("&Close"), {})->trigger(); break;
        }
        EXPECT_FALSE(window.isVisible());
    }
}

// Looks for an exact colour match on every second row only, which halves the scan. A colour drawn
// on odd rows alone would not be found.
bool Shows(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The bands follow the sky colours, and the mask levels come in the palette's colours.
TEST(FrmSample, PicturesShowTheColoursOfTheirSettings)
{
    data::Preferences preferences;
    // The stored colour values are converted with ui::ColourFromWindowsRgb before they are
    // compared with the picture's pixels.
    const QColor night = ui::ColourFromWindowsRgb(preferences.NIGHTCOLOUR);
    const QColor red = ui::ColourFromWindowsRgb(samples::SamplePalette[0]);
    frmSample window(QStringLiteral("Fixed"), preferences);
    // With sky colours on, the night colour appears in the picture. With them off, it is absent.
    // With the mask on, the first SamplePalette entry appears.
    Item(window, QStringLiteral("&Fixed, Moving or Planet"), QStringLiteral("&Sky and object colours on"))->trigger();
    EXPECT_TRUE(Shows(window.picSample->Image(), night));
    Item(window, QStringLiteral("&Fixed, Moving or Planet"), QStringLiteral("Sky and object colours &off"))->trigger();
    EXPECT_FALSE(Shows(window.picSample->Image(), night));
    Item(window, QStringLiteral("&Fixed, Moving or Planet"), QStringLiteral("Object colours and &mask on"))->trigger();
    EXPECT_TRUE(Shows(window.picSample->Image(), red));
}

} // namespace
