#pragma once
// The caption of the main window and of the printed page: the program, the site and what the graph
// shows, in the longest form that fits.
#include "data/preferences.h"
#include "graph/layout/graph_state.h"
#include "graph/layout/graph_type.h"

#include "data/product_text.h"

#include <QString>

#include <functional>

namespace graph {

// What the caption names.
struct CaptionSubject {
    GraphType type = GraphType::Moon;
    QString siteName;
    QString objectName;    // "Fixed", "Moving", "Planet", "Meteor stream": the chosen name
    QString listName;      // "List": the list and its order (LISTORDER)
    QString listOrder;
    bool siteChosen = false; // "Lunar Calendar": midnights are local with a site, else UT
    bool northUp = true;     // "Lunar Calendar": the orientation of its Moons
    QString worldMapText;      // "World map": the moment of the map, empty until it is computed
    QString worldMapShortText; // its short form, for a narrow caption
};

// The subject of the present selection: the loaded site, the current names of the preferences, the
// lunar calendar's north up when LUNARORIENTATION is 1, or not -1 and the site not south of the
// equator.
CaptionSubject CaptionSubjectOf(const GraphState& state, const data::Preferences& preferences);

// The width of a text in the caption's font, in the unit of the available width.
using CaptionTextWidth = std::function<double(const QString&)>;

// NoctigramCaption: "Noctigram 2.05  site  -  object part" when that fits the available width, else
// "site  -  object part", else "site  object part"; and when even that is too wide, the same built
// from the short forms (names cut to 10 characters, the list without " order", the lunar calendar's
// "0h" for "Midnight"). The window's caption is given its width less 2000 twips; the printed page's
// the frame's width less two blanks.
QString NoctigramCaption(const CaptionSubject& subject, double availableWidth, const CaptionTextWidth& textWidth);

} // namespace graph
