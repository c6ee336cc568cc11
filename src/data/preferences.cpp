/*
 * A Preferences record is set to its defaults, either whole or one colour set at a time, from the
 * key table that PreferenceKeys returns.
 */
#include "data/preferences.h"
#include "data/preferences_keys.h"
#include "data/preferences_values.h"

namespace data {

namespace {

void ResetColourSet(Preferences& record, ColourSet set)
{
    // Only keys of the given colour set are restored, and every other member keeps its value.
    for (const PreferenceKey& key : PreferenceKeys())
        if (key.colourSet == set)
            StorePreferenceDefault(record, key);
}

} // namespace

// A new record starts with the same values that ResetPreferences gives.
Preferences::Preferences() { ResetPreferences(*this); }

void ResetPreferences(Preferences& record)
{
    for (const PreferenceKey& key : PreferenceKeys())
        StorePreferenceDefault(record, key);

    // These members are set after the key loop, so they hold these values whatever the key table's
    // defaults store.
    record.CurrentType.clear();
    record.CurrentFixed.clear();
    record.CurrentMoving.clear();
    record.CurrentPlanet.clear();
    record.CurrentList.clear();
    record.CurrentSite.clear();
    record.CurrentHaze = 5;
    record.CurrentMask = QStringLiteral("Haze"); // the haze pseudo-mask
    record.CurrentMeteor.clear();

    // Each pointer to member names one display flag, so a single loop switches on the Moon and the
    // seven planets.
    for (std::int16_t Preferences::*display :
         {&Preferences::DisplayMoon, &Preferences::DisplayMercury, &Preferences::DisplayVenus,
          &Preferences::DisplayMars, &Preferences::DisplayJupiter, &Preferences::DisplaySaturn,
          &Preferences::DisplayUranus, &Preferences::DisplayNeptune})
        record.*display = FlagOn;
}

void ResetTimetableColours(Preferences& record) { ResetColourSet(record, ColourSet::Timetable); }

void ResetWorldColours(Preferences& record) { ResetColourSet(record, ColourSet::World); }

void ResetSkyColours(Preferences& record) { ResetColourSet(record, ColourSet::Sky); }

} // namespace data
