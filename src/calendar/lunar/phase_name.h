#pragma once
// The name of the Moon's phase from its illuminated fraction and the side of its bright limb.
#include <QString>

namespace calendar {

// PhaseName: "New moon", "Waxing crescent", "First quarter", "Waxing gibbous", "Full moon",
// "Waning gibbous", "Last quarter", "Waning crescent".
//   illuminatedFraction: k, 0 to 1; thresholds 0.05, 0.45, 0.55, 0.95 (single precision), a
//   threshold itself belonging to the phase below it.
//   brightLimbAngle: chi, radians, any value (brought into 0 to 2 pi): waxing when the bright limb
//   faces west, 5 pi/4 < chi < 7 pi/4; waning otherwise.
QString PhaseName(double illuminatedFraction, double brightLimbAngle);

} // namespace calendar
