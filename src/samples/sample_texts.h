#pragma once
// What the samples window shows and says: the kind of example, its switches, the window's caption
// and the lines of explanation above the picture.
#include "data/preferences.h"

#include <QString>
#include <QStringList>

namespace samples {

enum class SampleKind { Object, Moon, AllPlanets, List };

struct SampleState {
    SampleKind kind = SampleKind::Object;
    bool skyColours = true;     // SampleSkyColours
    bool mask = false;          // SampleMask: object colours with an altitude mask
    bool symbols = false;       // SampleSymbols: planets drawn as symbols
    bool symbolColours = true;  // SampleSymbolColours
};

// "Nearest C&urrent Type": the kind of the graph type ("List", "All Planets"; "Sun" and "Moon" give
// the Moon's sample; anything else the object's) with USESKYCOLOUR, USESCREENSYMBOL, USESCREENCOLOUR.
SampleState SampleStateFor(const QString& graphType, const data::Preferences& preferences);

// The window's caption.
QString SampleCaption(const SampleState& state);

// The explanation's lines, each as shown (they begin with a blank).
QStringList SampleExplanation(const SampleState& state);

} // namespace samples
