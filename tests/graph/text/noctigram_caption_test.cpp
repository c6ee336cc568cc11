// The caption of the window and the printed page, measured one unit a character.
#include "graph/text/noctigram_caption.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

// Measures a text as one unit for each character, so every width in these tests is simply a count
// of characters.
double Characters(const QString& text)
{
    return text.size();
}

// A width of 1000 is larger than any caption below, so each caption here comes out in its full
// form, with the product name and the separator.
constexpr double Wide = 1000;

// Builds a subject with a chosen site, north up and a fixed list name and order, so each test
// changes only the fields it needs. The object name is empty unless one is given.
CaptionSubject Subject(GraphType type, const char* object = "")
{
    CaptionSubject subject;
    subject.type = type;
    subject.siteName = QStringLiteral("Greenwich Observatory");
    subject.objectName = QString::fromLatin1(object);
    subject.listName = QStringLiteral("Winter galaxies");
    subject.listOrder = QStringLiteral("Rise");
    subject.siteChosen = true;
    subject.northUp = true;
    return subject;
}

TEST(NoctigramCaption, ObjectPartByGraphType)
{
    struct Case {
        CaptionSubject subject;
        const char* caption;
    };
    // With no site chosen and south up, the lunar calendar part changes from "Local Midnight,
    // North up" to "UT Midnight, South up", as the matching case shows.
    CaptionSubject utSouth = Subject(GraphType::LunarCalendar);
    utSouth.siteChosen = false;
    utSouth.northUp = false;
    // For the world map, the text set here becomes the whole object part, word for word.
    CaptionSubject world = Subject(GraphType::WorldMap);
    world.worldMapText = QStringLiteral("2025-Dec-01 21:30");
    // An object name of two blanks counts as no name and shows "none". The lunar calendar captions
    // keep two blanks after their second dash.
    const Case cases[] = {
        {Subject(GraphType::Moon), "Noctigram 2.05  Greenwich Observatory  -  Moon"},
        {Subject(GraphType::Sun), "Noctigram 2.05  Greenwich Observatory  -  Sun"},
        {Subject(GraphType::AllPlanets), "Noctigram 2.05  Greenwich Observatory  -  All Planets"},
        {Subject(GraphType::Fixed, "M31"), "Noctigram 2.05  Greenwich Observatory  -  M31"},
        {Subject(GraphType::Moving, "C/2023 A3"), "Noctigram 2.05  Greenwich Observatory  -  C/2023 A3"},
        {Subject(GraphType::Planet, "Jupiter"), "Noctigram 2.05  Greenwich Observatory  -  Jupiter"},
        {Subject(GraphType::MeteorStream, "Geminids"), "Noctigram 2.05  Greenwich Observatory  -  Geminids"},
        {Subject(GraphType::Fixed, "  "), "Noctigram 2.05  Greenwich Observatory  -  none"},
        {Subject(GraphType::List), "Noctigram 2.05  Greenwich Observatory  -  Winter galaxies - Rise order"},
        {Subject(GraphType::LunarCalendar),
         "Noctigram 2.05  Greenwich Observatory  -  Lunar Calendar -  Local Midnight, North up"},
        {utSouth, "Noctigram 2.05  Greenwich Observatory  -  Lunar Calendar - UT Midnight, South up"},
        {world, "Noctigram 2.05  Greenwich Observatory  -  2025-Dec-01 21:30"},
    };
    // The graph type's name is added to each failure message, so a failing row can be told apart
    // from the others.
    for (const Case& c : cases)
        EXPECT_EQ(NoctigramCaption(c.subject, Wide, Characters), c.caption)
            << GraphTypeName(c.subject.type).toStdString();
}

TEST(NoctigramCaption, DropsTheProductThenTheSeparatorThenShortensTheNames)
{
    const CaptionSubject subject = Subject(GraphType::Fixed, "Andromeda galaxy");
    const QString full = QStringLiteral("Noctigram 2.05  Greenwich Observatory  -  Andromeda galaxy");
    const QString noProduct = QStringLiteral("Greenwich Observatory  -  Andromeda galaxy");
    const QString plain = QStringLiteral("Greenwich Observatory  Andromeda galaxy");
    // At each width the first form that fits is kept. The order is: full, then without "Noctigram
    // 2.05  ", then without "-  ", then with the names cut and the separator, then cut without the
    // separator. At a width of 5 nothing fits, yet the last form still comes back, so the caption
    // is never empty.
    const struct {
        double width;
        QString caption;
    } cases[] = {
        {double(full.size()), full},
        {double(full.size()) - 1, noProduct},
        {double(noProduct.size()), noProduct},
        {double(plain.size()), plain},
        // The short form: the names cut to 10 characters (and the blank that ends "Greenwich ").
        {double(plain.size()) - 1, QStringLiteral("Greenwich  -  Andromeda")},
        {22, QStringLiteral("Greenwich  Andromeda")},
        {5, QStringLiteral("Greenwich  Andromeda")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoctigramCaption(subject, c.width, Characters), c.caption) << "width " << c.width;
}

TEST(NoctigramCaption, ShortFormsOfTheListAndTheLunarCalendar)
{
    // In the short form "Winter galaxies" is cut to its first 10 characters and " order" is
    // dropped. That gives 9 + 5 + 10 + 3 + 4 = 31 characters, which fits the width of 31 exactly.
    EXPECT_EQ(NoctigramCaption(Subject(GraphType::List), 31, Characters), "Greenwich  -  Winter gal - Rise");
    // The short lunar calendar form writes "Local 0h" in place of "Local Midnight". The site is
    // cut to "Greenwich", so the result is exactly 50 characters.
    EXPECT_EQ(NoctigramCaption(Subject(GraphType::LunarCalendar), 50, Characters),
              "Greenwich  -  Lunar Calendar -  Local 0h, North up");
    // The short form of the world map uses worldMapShortText in place of worldMapText, and keeps
    // its two trailing blanks. The result is 57 characters, within 60.
    CaptionSubject world = Subject(GraphType::WorldMap);
    world.worldMapText = QStringLiteral("Monday   2025-Dec-01  21:30  Local     ( 2025-Dec-01  21:30 UT ) ");
    world.worldMapShortText = QStringLiteral("2025-Dec-01  21:30 (2025-Dec-01 21:30 UT)  ");
    EXPECT_EQ(NoctigramCaption(world, 60, Characters), "Greenwich  -  2025-Dec-01  21:30 (2025-Dec-01 21:30 UT)  ");
}

TEST(NoctigramCaption, SubjectFromTheSelection)
{
    GraphState state;
    state.Type = GraphType::MeteorStream;
    // The latitude is south of the equator, and LUNARORIENTATION 0 below lets the site decide. So
    // the caption turns south up.
    state.Site = {QStringLiteral("Sydney"), -33.9, -151.2, 10};
    data::Preferences preferences;
    preferences.CurrentMeteor = QStringLiteral("Eta Aquariids");
    preferences.LUNARORIENTATION = 0;
    CaptionSubject subject = CaptionSubjectOf(state, preferences);
    EXPECT_EQ(subject.siteName, "Sydney");
    EXPECT_EQ(subject.objectName, "Eta Aquariids");
    EXPECT_FALSE(subject.northUp) << "south of the equator, orientation by the site";

    const struct {
        int orientation;
        double latitude;
        bool northUp;
    } orientations[] = {{1, -33.9, true}, {-1, 51.5, false}, {0, 51.5, true}, {0, 0, true}, {0, -0.1, false}};
    for (const auto& o : orientations) {
        preferences.LUNARORIENTATION = static_cast<std::int16_t>(o.orientation);
        state.Site.latitudeDeg = o.latitude;
        EXPECT_EQ(CaptionSubjectOf(state, preferences).northUp, o.northUp)
            << "LUNARORIENTATION " << o.orientation << ", latitude " << o.latitude;
    }
    // An empty site name marks the site as not chosen.
    state.Site.SiteName.clear();
    EXPECT_FALSE(CaptionSubjectOf(state, preferences).siteChosen);
}

} // namespace
} // namespace graph
