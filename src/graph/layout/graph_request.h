#pragma once
// The press of "&Draw Graph": the site, object and dates are checked, then the graph is drawn.
#include "data/date_entry.h"
#include "data/preferences.h"
#include "graph/layout/graph_state.h"
#include "graph/run/graph_host.h"

#include <QString>

namespace graph {

// What the input bar holds when "&Draw Graph" is pressed.
struct GraphRequest {
    QString siteText;   // cboWhere; blank keeps the site loaded
    QString startText;  // txtStart, or dtpStart's date as the system writes short dates
    QString finishText; // txtFinish or dtpFinish
    data::DateEntryRules dateRules;
    QString programFolder; // where SITES.DAT lies
};

// RequestGraph: looks the site up in SITES.DAT ("Site not found", the loaded site's name blanked),
// loads the object unless the table is current, reads the dates (" Start date ", " Finish date "
// followed by the reader's text; "Finish Date must be later than start date"; "Timetable will be
// more than 5000 lines" ...), then lays out again and draws (DrawGraph). A refused request shows its
// message, keeps the previous dates and returns false.
bool RequestGraph(GraphState& state, const data::Preferences& preferences, const GraphRequest& request,
                  GraphHost& host);

} // namespace graph
