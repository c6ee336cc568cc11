#pragma once
// The dates a graph starts with (InitialiseDates): the dates already chosen while they lie in the
// accepted range, otherwise today + STARTOFFSET days for STARTDAYS days.
#include "data/preferences.h"

#include <QDate>
#include <QString>

namespace data {

struct GraphDates {
    double start = 0;  // Julian dates of 0h UT
    double finish = 0;
};

// today: Julian date of 0h UT of the local date.
GraphDates ChooseGraphDates(const GraphDates& present, double today, const data::Preferences& preferences);

// Julian date of 0h UT of a calendar date, and back.
double JulianOfDate(const QDate& date);
QDate DateOfJulian(double julianDate);

// What a Julian date box shows: the whole part of the date.
QString JulianBoxText(double julianDate);

// A picker's date as the date reader takes it, whatever the system's order: "13-May-2007".
QString PickerDateText(const QDate& date);

} // namespace data
