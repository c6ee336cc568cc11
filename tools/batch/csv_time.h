#pragma once
// How noctigram-batch writes instants and event cells.
#include <string>

namespace batch {

// A Julian day of UT as "YYYY-MM-DDTHH:MM:SSZ", rounded to the nearest second.
std::string UtcTimestamp(double julianDay);

// An event time of a day line: "up" for the marker AlwaysUp, "down" for NeverUp, else the instant
// of `hours` of zone time counted from 0h of the day whose 0h UT is dayJulian.
std::string EventCell(float hours, double dayJulian, double zoneHours);

// A calendar date as "YYYY-MM-DD".
std::string DateText(double julianDay);

// The same texts appended to `text`, for rows of thousands of cells built without a string each.
void AppendUtcTimestamp(std::string& text, double julianDay);
void AppendEventCell(std::string& text, float hours, double dayJulian, double zoneHours);
void AppendDate(std::string& text, double julianDay);

} // namespace batch
