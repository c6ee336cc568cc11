#pragma once
// The checks of a meteor stream's values as typed into the stream editor.
#include "astro/meteor_stream.h"

#include <QString>
#include <optional>

namespace data {

// The boxes in the order in which they are checked.
enum class MeteorField {
    SolarLongitude,
    RaHours,
    RaMinutes,
    Declination,
    DailyRa,
    DailyDec,
    Zhr,
    DaysBefore,
    DaysAfter,
    MainSlope,
    BackgroundZhr,
    SlopeBefore,
    SlopeAfter,
};

// One box: the box's "must be a number" message, or its range message; empty when accepted.
QString CheckMeteorField(MeteorField field, const QString& typed);

struct MeteorStreamEntry {
    QString name;
    QString solarLongitude;
    QString raHours;
    QString raMinutes;
    QString declination;
    QString dailyRa;
    QString dailyDec;
    QString zhr;
    QString daysBefore;
    QString daysAfter;
    QString mainSlope;
    QString backgroundZhr;
    QString slopeBefore;
    QString slopeAfter;
};

struct MeteorStreamEntryCheck {
    std::optional<MeteorField> refused; // the box at fault, which keeps the focus
    QString message;
    astro::MeteorStream stream; // the record to write when accepted
    bool accepted() const { return !refused; }
};

// The thirteen checks in order, stopping at the first refusal. Empty boxes for the solar
// longitude and the two rates count as 0. The radiant's right ascension is hours + minutes / 60;
// the rates are rounded to whole numbers, halves to the even neighbour.
MeteorStreamEntryCheck CheckMeteorStreamEntry(const MeteorStreamEntry& entry);

struct HoursAndMinutes {
    int hours = 0;
    int minutes = 0;
};

// The radiant's right ascension as the editor shows it: whole hours and minutes, rounded to the
// whole minute with the carry into the hours (5.999 hours is 6 h 0 m, never 5 h 60 m). Hours
// outside 0 to 25 are held to those limits.
HoursAndMinutes RadiantRaParts(double hours);

} // namespace data
