#pragma once
// Events of a body whose visibility class changes within the three days. Internal to the engine.

#include <string_view>

#include "astro/event_search.h"

namespace astro::events {

// Codes "CCN", "CNN", "NCC", "NNC", "NAA", "NNA", "ANN", "AAN": finds the day's single change of
// class, then scans the altitude only where the body rises and sets. Returns days or markers.
EventDays RiseSetOneChange(const EventSearch& search, std::string_view code);

// Codes "NCN", "NAN", "CNC", "ANA", "CNA", "CCA", "CAA", "ANC", "AAC", "ACC": two changes of class,
// or a passage through "N" between "A" and "C". Returns days or markers.
EventDays RiseSetTwoChanges(const EventSearch& search, std::string_view code);

} // namespace astro::events
