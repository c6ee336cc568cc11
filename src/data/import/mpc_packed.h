#pragma once
// The packed forms of the Minor Planet Center's one-line orbit files: dates of five characters
// ("K205V" is 2020 May 31) and designations ("00001", "A0001", "J95X00A", "CJ95O010").
#include "astro/calendar.h"

#include <QString>
#include <optional>

namespace data {

// A packed date: the century letter ("I" 1800, "J" 1900, "K" 2000), two digits of year, the month
// "1" to "9" or "A" to "C", the day "1" to "9" or "A" to "V". Nothing for any other text or a day
// the month does not have.
std::optional<astro::CalendarDate> UnpackMpcDate(const QString& packed);

// A packed designation in its readable form: a numbered minor planet "(1)" or "(100001)" from
// "00001" or "A0001"; a provisional one "1995 XA" or "2007 TA123" from "J95X00A" or "K07Tc3A"; a
// comet "C/1995 O1" from "CJ95O010" and a numbered comet "1P" from "0001P". Any other text is
// returned trimmed and unchanged.
QString UnpackMpcDesignation(const QString& packed);

} // namespace data
