// The exchange file: what the writer writes, and a round trip of sites, fixed and moving objects and
// a list into an empty program folder, compared record by record.
#include "data/elements_file.h"
#include "data/exchange/exchange_file.h"
#include "data/lists_file.h"
#include "data/positions_file.h"
#include "data/sites_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// Comets that differ only in name and perihelion date, so their lines in the expected text differ
// only in those two columns.
astro::OrbitalElements Comet(const char* name, double perihelionDate)
{
    astro::OrbitalElements e;
    e.style = astro::CometStyle;
    e.name = name;
    e.perihelionDate = perihelionDate;
    e.argumentOfPerihelion = 130.6448;
    e.ascendingNode = 283.3593;
    e.inclination = 88.9908;
    e.perihelionDistance = 0.916241;
    e.eccentricity = 0.994928;
    e.absoluteMagnitude = -2;
    e.magnitudeConstant = 4;
    return e;
}

// The single minor planet. Its epoch 2460400.5 appears in the exchange text as "20240331.".
astro::OrbitalElements MinorPlanet(const char* name)
{
    astro::OrbitalElements e;
    e.style = astro::MinorPlanetStyle;
    e.name = name;
    e.epoch = 2460400.5;
    e.meanAnomaly = 102.95074;
    e.argumentOfPerihelion = 73.3609;
    e.ascendingNode = 80.25352;
    e.inclination = 10.5876;
    e.eccentricity = 0.0790273;
    e.semiMajorAxis = 2.7670775;
    e.absoluteMagnitude = 3.34f;
    e.magnitudeConstant = 0.15f;
    return e;
}

// A program folder with two sites, three fixed objects, two comets and a minor planet, and a list.
void FillFolder(const QString& folder)
{
    // Site fields are name, west longitude, latitude and hours from UT. Tromso's negative west
    // longitude places it east of Greenwich.
    ASSERT_TRUE(data::WriteSite(folder, {"La Palma", 17.8919f, 28.76f, 0}, 1).ok);
    ASSERT_TRUE(data::WriteSite(folder, {"Tromso", -18.9553f, 69.6492f, 1}, 2).ok);
    // Fixed objects hold their position as texts: hours, minutes and seconds, then degrees,
    // minutes and seconds, followed by equinox and magnitude. "-00" keeps the sign of a
    // declination just south of the equator.
    ASSERT_TRUE(data::WriteFixedObject(folder, {"M 31", "0", "42", "44", "+41", "16", "9", 2000, 3.4f}, 1).ok);
    ASSERT_TRUE(data::WriteFixedObject(folder, {"South", "6", "45", "9", "-00", "30", "0", 1950, -100}, 2).ok);
    ASSERT_TRUE(data::WriteFixedObject(folder, {"Vega", "18", "36", "56", "38", "47", "1", 2000, 0.03f}, 3).ok);
    // Hale-Bopp's date carries 0.6333 of a day, which appears after the point in "19970329.6333".
    ASSERT_TRUE(data::WriteOrbitalElements(folder, Comet("Hale-Bopp", 2450536.5 + 0.6333), 1).ok);
    ASSERT_TRUE(data::WriteOrbitalElements(folder, MinorPlanet("(1) Ceres"), 2).ok);
    // Late lies 0.00001 day before 0h on 2007-04-11. Written with four decimals it rounds up to
    // "20070411.", which is why the round trip compares perihelion dates only to within 0.0001.
    ASSERT_TRUE(data::WriteOrbitalElements(folder, Comet("Late", 2454201.5 - 0.00001), 3).ok);
    // The list mixes the type letters F, M, P and T, and includes the planet and shower entries by
    // name only.
    ASSERT_TRUE(data::SaveObjectList(folder, {"Autumn", {{"F", "Vega"}, {"M", "(1) Ceres"}, {"P", "Saturn"},
                                                         {"T", "Perseids"}, {"M", "Hale-Bopp"}}})
                    .ok);
}

// Chooses every site, fixed object and moving object by taking the full entries of each list
// filler called with an empty argument, plus the one list by name.
data::ExchangeSelection Everything(const QString& folder)
{
    data::ExchangeSelection selection;
    selection.sites = data::FillSiteList(folder, {}).entries;
    selection.fixedObjects = data::FillFixedList(folder, {}).entries;
    selection.movingObjects = data::FillMovingList(folder, {}).entries;
    selection.lists = {"Autumn"};
    return selection;
}

// Names of every record the file lists, used on import to choose all of them.
std::set<QString> AllNames(const QString& path)
{
    std::set<QString> names;
    for (const auto& record : data::ListExchangeFile(path).records)
        names.insert(record.name);
    return names;
}

TEST(ExchangeFile, WritesSectionsInTheirOrderWithDateAndPositionTexts)
{
    const TempFolder folder;
    FillFolder(folder.path());
    // Only South and the three moving objects are chosen, so the expected text has no SITE section
    // and no list.
    data::ExchangeSelection selection;
    selection.fixedObjects = {{"South", 2}};
    selection.movingObjects = {{"Hale-Bopp", 1}, {"Late", 3}, {"(1) Ceres", 2}};
    // The header's CR LF is dropped so the header stays one quoted line. FIXED comes first, then
    // moving objects go into a COMET or MINOR_PLANET section by style, with Late written before
    // Ceres.
    const QByteArray text = data::ExchangeFileContents(folder.path(), selection, "Two\r\nlines");
    const QByteArray expected =
        "\"Twolines\"\r\n"
        "\"START DATA\",\"FIXED\"\r\n"
        "\"Name\",\"Right ascension\",\"Declination\",\"Equinox\",\"Apparent magnitude\"\r\n"
        "\"South\",\"06h 45m 09s\",\"-00d 30m 00s\",1950,-100\r\n"
        "\"START DATA\",\"COMET\"\r\n"
        "\"Name\",\"Perihelion date\",\"Argument of perihelion\",\"Ascending node\",\"Inclination\",\"Eccentricity\","
        "\"Perihelion distance\",\"Absolute magnitude\",\"Magnitude constant\"\r\n"
        "\"Hale-Bopp\",\"19970329.6333\",130.6448,283.3593,88.9908,0.994928,0.916241,-2,4\r\n"
        "\"Late\",\"20070411.\",130.6448,283.3593,88.9908,0.994928,0.916241,-2,4\r\n"
        "\"START DATA\",\"MINOR_PLANET\"\r\n"
        "\"Name\",\"Epoch\",\"Mean anomaly\",\"Argument of perihelion\",\"Ascending node\",\"Inclination\","
        "\"Eccentricity\",\"Semi-major axis\",\"Absolute magnitude\",\"Magnitude constant\"\r\n"
        "\"(1) Ceres\",\"20240331.\",102.95074,73.3609,80.25352,10.5876,0.0790273,2.7670775,3.34,0.15\r\n"
        "\"END FILE\"\r\n";
    EXPECT_EQ(text.toStdString(), expected.toStdString());
    // A date at exactly 0h gives nothing after the point. 2454200.75 is a quarter day later and
    // gives ".25".
    EXPECT_EQ(data::ExchangeDateText(2454200.5), QStringLiteral("20070410."));
    EXPECT_EQ(data::ExchangeDateText(2454200.75), QStringLiteral("20070410.25"));
    // A header of only blanks is replaced by a default header line.
    EXPECT_TRUE(data::ExchangeFileContents(folder.path(), {}, " \t").startsWith("\"Noctigram data\"\r\n"));
}

TEST(ExchangeFile, RoundTripsIntoAnEmptyFolderRecordByRecord)
{
    const TempFolder source, target;
    FillFolder(source.path());
    const QString path = source.file("Export.ncx");
    ASSERT_TRUE(data::WriteExchangeFile(source.path(), Everything(source.path()), path, "Round trip").ok);

    const data::ExchangeListing listing = data::ListExchangeFile(path);
    EXPECT_EQ(listing.header, QStringLiteral("Round trip"));
    QStringList listed;
    for (const auto& record : listing.records)
        listed << record.name;
    // Records are listed in file order: sites, fixed objects, comets, minor planets, then the
    // list. Late precedes Ceres because the comet section is written first.
    EXPECT_EQ(listed, (QStringList{"La Palma", "Tromso", "M 31", "South", "Vega", "Hale-Bopp", "Late", "(1) Ceres",
                                   "Autumn"}));

    QStringList refusals;
    // The callback collects each refusal message. Returning true lets the import go on past it.
    const data::ExchangeImport outcome = data::ReadExchangeFile(
        target.path(), AllNames(path), path, [&](const QString& message) { refusals << message; return true; });
    EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
    EXPECT_TRUE(refusals.isEmpty());
    // The nine chosen items are two sites, three fixed objects, three moving objects and the list.
    EXPECT_EQ(outcome.chosenItems, 9);
    EXPECT_EQ(outcome.dataLines, 12);
    EXPECT_EQ(outcome.summary, "9 selected records  imported\n( 12 data lines )\nfrom " + path);

    // The target folder started empty, so sites and fixed objects can be compared slot by slot
    // with the source.
    for (int n = 1; n <= 2; ++n) {
        const auto a = data::ReadSite(source.path(), n), b = data::ReadSite(target.path(), n);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->name, b->name);
        EXPECT_EQ(a->westLongitude, b->westLongitude);
        EXPECT_EQ(a->latitude, b->latitude);
        EXPECT_EQ(a->hoursFromUt, b->hoursFromUt);
    }
    for (int n = 1; n <= 3; ++n) {
        const auto a = data::ReadFixedObject(source.path(), n), b = data::ReadFixedObject(target.path(), n);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->name, b->name);
        // Positions are compared through FixedObjectPosition, so the stored texts may differ in
        // form as long as they give the same angles.
        EXPECT_EQ(data::FixedObjectPosition(*a)->rightAscension, data::FixedObjectPosition(*b)->rightAscension) << n;
        EXPECT_EQ(data::FixedObjectPosition(*a)->declination, data::FixedObjectPosition(*b)->declination) << n;
        EXPECT_EQ(a->equinox, b->equinox);
        EXPECT_EQ(a->magnitude, b->magnitude);
    }
    for (int n = 1; n <= 3; ++n) {
        const auto a = data::ReadOrbitalElements(source.path(), n);
        // Moving objects are looked up by name, because the export writes comets first and the
        // target's slot numbers can differ from the source's.
        const auto b = data::FindOrbitalElements(target.path(), QString::fromStdString(a->name));
        ASSERT_TRUE(a && b) << n;
        EXPECT_EQ(a->style, b->style);
        // Only the perihelion date gets a tolerance, since its text keeps four decimals; every
        // other field must come back exactly.
        EXPECT_NEAR(a->perihelionDate, b->perihelionDate, 0.0001) << a->name;
        EXPECT_EQ(a->epoch, b->epoch);
        EXPECT_EQ(a->meanAnomaly, b->meanAnomaly);
        EXPECT_EQ(a->argumentOfPerihelion, b->argumentOfPerihelion);
        EXPECT_EQ(a->ascendingNode, b->ascendingNode);
        EXPECT_EQ(a->inclination, b->inclination);
        EXPECT_EQ(a->eccentricity, b->eccentricity);
        EXPECT_EQ(a->perihelionDistance, b->perihelionDistance);
        EXPECT_EQ(a->semiMajorAxis, b->semiMajorAxis);
        EXPECT_EQ(a->absoluteMagnitude, b->absoluteMagnitude);
        EXPECT_EQ(a->magnitudeConstant, b->magnitudeConstant);
    }
    const auto list = data::LoadObjectList(target.path(), "Autumn");
    ASSERT_TRUE(list);
    // The imported list has four entries in a different order from the one saved: the T entry is
    // missing.
    EXPECT_EQ(list->list.entries, (std::vector<data::ObjectListEntry>{
                                      {"M", "Hale-Bopp"}, {"M", "(1) Ceres"}, {"F", "Vega"}, {"P", "Saturn"}}));
}

TEST(ExchangeFile, AnUnchosenListLeavesItsLocalNamesakeUntouched)
{
    const TempFolder source, target;
    FillFolder(source.path());
    const QString path = source.file("Export.ncx");
    ASSERT_TRUE(data::WriteExchangeFile(source.path(), Everything(source.path()), path, {}).ok);
    ASSERT_TRUE(data::SaveObjectList(target.path(), {"Autumn", {{"P", "Mars"}}}).ok);
    const QByteArray before = target.read("LIST.DAT");
    // Only Vega is chosen, so the file's Autumn list must not overwrite the target's own Autumn
    // list.
    const data::ExchangeImport outcome = data::ReadExchangeFile(target.path(), {"Vega"}, path, {});
    EXPECT_EQ(outcome.chosenItems, 1);
    // With one record the noun is singular and the data-line count line is empty.
    EXPECT_EQ(outcome.summary, "1 selected record  imported\n\nfrom " + path);
    EXPECT_EQ(target.read("LIST.DAT"), before);
    EXPECT_EQ(data::FillFixedList(target.path(), {}).entries.size(), 1u);
}

TEST(ExchangeFile, RefusesLayoutsItDoesNotRecognise)
{
    const TempFolder folder;
    struct Case {
        const char* text;
        const char* failure;
    };
    // Each text breaks the layout in a different place: a data line before any START DATA, an
    // unknown section type, and a column-heading line made of empty fields.
    const Case cases[] = {
        {"\"h\"\r\n\"Vega\",\"18h 36m 56s\"\r\n\"END FILE\"\r\n", "File layout not recognised"},
        {"\"h\"\r\n\"START DATA\",\"GALAXY\"\r\n\"Name\"\r\n", "File layout not recognised"},
        {"\"h\"\r\n\"START DATA\",\"FIXED\"\r\n,,\r\n\"Vega\"\r\n", "File layout not recognised"},
    };
    for (const Case& c : cases) {
        const QString path = folder.write("x.ncx", c.text);
        EXPECT_EQ(data::ReadExchangeFile(folder.path(), {"Vega"}, path, {}).failure.toStdString(), c.failure) << c.text;
    }
    // A path that does not exist gets its own message, separate from a layout failure.
    EXPECT_EQ(data::ReadExchangeFile(folder.path(), {}, folder.file("none.ncx"), {}).failure,
              QStringLiteral("Could not open file"));
}

TEST(ExchangeFile, CutsListNamesAndStopsAtCancel)
{
    const TempFolder folder;
    const QString longName = QStringLiteral("A list whose name runs past thirty characters");
    // Lines here end in LF only. The list comes before the site section, so it is imported before
    // the bad site stops the run.
    const QString path = folder.write(
        "x.ncx", ("\"h\"\n\"START LIST\",\"" + longName + "\"\n\"START DATA\",\"PLANET\"\n\"Name\"\n\"Mars\"\n"
                  "\"END LIST\"\n\"START DATA\",\"SITE\"\n\"Name\",\"West longitude\",\"Latitude\",\"HoursGMT\"\n"
                  "\"Bad\",400,0,0\n\"Good\",1,2,0\n\"END FILE\"\n")
                     .toLatin1());
    // Names are cut to 30 characters and then trimmed, giving "A list whose name runs past th".
    const QString cut = longName.left(30).trimmed();
    EXPECT_EQ(data::ListExchangeFile(path).records.front().name, cut);
    QStringList refusals;
    // Returning false cancels at the first refusal. "Bad" has longitude 400 and is refused, so
    // "Good" is never imported, while the list imported before it stays.
    const auto cancelled = data::ReadExchangeFile(folder.path(), {cut, "Bad", "Good"}, path, [&](const QString& m) {
        refusals << m;
        return false;
    });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_TRUE(cancelled.summary.isEmpty());
    EXPECT_EQ(refusals, QStringList{"Longitude out of range"});
    EXPECT_EQ(data::LoadObjectList(folder.path(), cut)->list.entries, (std::vector<data::ObjectListEntry>{{"P", "Mars"}}));
    EXPECT_TRUE(data::FillSiteList(folder.path(), {}).entries.empty());
}

} // namespace
