// The chosen object of each graph type: its name in the settings, the object the box starts with,
// and the loading of its record from the program folder's files.
#include "app/current_object.h"
#include "data/positions_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using graph::GraphType;

// Each name is made unique by the type's integer value, so two types sharing one stored slot would
// fail the check.
TEST(CurrentObject, EachTypeKeepsItsOwnName)
{
    data::Preferences preferences;
    const GraphType withObject[] = {GraphType::Fixed, GraphType::Moving, GraphType::List, GraphType::Planet,
                                    GraphType::MeteorStream};
    for (GraphType type : withObject)
        app::SetCurrentObjectName(preferences, type, QStringLiteral("name %1").arg(int(type)));
    for (GraphType type : withObject)
        EXPECT_EQ(app::CurrentObjectName(preferences, type), QStringLiteral("name %1").arg(int(type)));

    // The Sun takes no object name, so setting one has no effect and reading it gives an empty
    // string.
    app::SetCurrentObjectName(preferences, GraphType::Sun, QStringLiteral("ignored"));
    EXPECT_TRUE(app::CurrentObjectName(preferences, GraphType::Sun).isEmpty());
}

TEST(CurrentObject, PreselectsThePreferredNameElseTheFirst)
{
    data::Preferences preferences;
    preferences.FIXED = QStringLiteral("Pleiades");
    // Names as the files hold them, padded with blanks.
    const QStringList names{QStringLiteral("Orion nebula   "), QStringLiteral("Pleiades       ")};
    // The preferred name matches an entry despite its padding, and the padded entry itself is
    // returned.
    EXPECT_EQ(app::PreselectedObjectName(preferences, GraphType::Fixed, names), names[1]);

    // With no match, the first entry is returned. An empty list, or a type without objects, gives
    // an empty string.
    preferences.FIXED = QStringLiteral("Andromeda galaxy");
    EXPECT_EQ(app::PreselectedObjectName(preferences, GraphType::Fixed, names), names[0]);
    EXPECT_TRUE(app::PreselectedObjectName(preferences, GraphType::Fixed, {}).isEmpty());
    EXPECT_TRUE(app::PreselectedObjectName(preferences, GraphType::Sun, names).isEmpty());
}

TEST(CurrentObject, LoadsTheChosenRecordOrSaysWhatIsMissing)
{
    testsupport::TempFolder folder;
    // One fixed-object record is written, with the sign carried on the degrees of the declination.
    data::WriteFixedObject(folder.path(), {"Orion nebula", "5", "35", "17", "-5", "23", "28", 2000, 4}, 1);
    EXPECT_EQ(app::ObjectNames(GraphType::Fixed, folder.path()).size(), 1);
    // Jupiter is expected among the planet names even though the folder holds only the
    // fixed-object file.
    EXPECT_TRUE(app::ObjectNames(GraphType::Planet, folder.path()).contains(QStringLiteral("Jupiter")));

    data::Preferences preferences;
    graph::GraphState state;
    preferences.CurrentType = QStringLiteral("Fixed");
    preferences.CurrentFixed = QStringLiteral("Orion nebula");
    const app::ObjectLoad fixed = app::LoadCurrentObject(state, preferences, folder.path());
    EXPECT_TRUE(fixed.loaded);
    EXPECT_EQ(state.Fixed.name, "Orion nebula");
    // The sign applies to the whole angle: -(5 + 23/60 + 28/3600) = -5.39111 degrees, about
    // -0.094093 radians.
    EXPECT_NEAR(state.Fixed.declination, -(5 + 23 / 60.0 + 28 / 3600.0) * M_PI / 180, 1e-6);

    const struct {
        const char* type;
        bool loaded;
        const char* message;
    } cases[] = {
        {"Moon", true, ""},
        {"Sun", true, ""},
        {"Planet", false, "Planet not found"}, // no CurrentPlanet chosen
        {"Moving", false, "Moving object not found"},
        {"Meteor stream", false, "Meteor stream not found"},
        {"no such type", false, ""},
    };
    for (const auto& c : cases) {
        preferences.CurrentType = QString::fromLatin1(c.type);
        // No planet carries this name, so the Planet case is not found. The Moon and the Sun load
        // without a record, and an unknown type fails with an empty message.
        preferences.CurrentPlanet = QStringLiteral("Vulcan");
        const app::ObjectLoad load = app::LoadCurrentObject(state, preferences, folder.path());
        EXPECT_EQ(load.loaded, c.loaded) << c.type;
        EXPECT_EQ(load.message, QString::fromLatin1(c.message)) << c.type;
    }

    preferences.CurrentType = QStringLiteral("Fixed");
    // A fixed name that is absent from the file gives the fixed type's own message.
    preferences.CurrentFixed = QStringLiteral("Horsehead");
    EXPECT_EQ(app::LoadCurrentObject(state, preferences, folder.path()).message, "Fixed object not found");
}

} // namespace
