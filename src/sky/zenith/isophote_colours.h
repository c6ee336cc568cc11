#pragma once
// The colours of the Milky Way's and the zodiacal light's isophote levels: the sky colour lightened
// by an amount that grows with the level above the faintest one shown.
#include <QColor>

namespace sky {

// k = level - faintest + 1; e = round(5 + c + 5 k c) added to each channel, at most 255.
QColor MilkyColour(char level, char faintest, double c, const QColor& sky);
// k as above; e = round(c + 1 + k^1.2 c).
QColor ZodiacColour(char level, char faintest, double c, const QColor& sky);

} // namespace sky
