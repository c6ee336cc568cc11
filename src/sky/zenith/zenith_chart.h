#pragma once
// Everything the zenith chart draws from: the moment, the working options, the colours, the view,
// the site's custom horizon, and the polygons cached for the view's geometry. A window or the batch
// tool fills one and hands it to PaintSky.
#include "data/horizon_file.h"
#include "sky/data/sky_stages.h"
#include "sky/data/sky_tables.h"
#include "sky/altaz/moon_phase_picture.h"
#include "sky/moment/sky_moment.h"
#include "sky/zenith/sky_frame.h"
#include "sky/zenith/sky_view_options.h"
#include "sky/zenith/zenith_view.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <string>
#include <vector>

namespace sky {

// A label that stands where a grid line crosses the horizon, printed last by DrawGridLabels.
struct CrossingLabel {
    QPointF point;
    QString text;
    QColor colour;
};

// The polygons of the view's geometry: rebuilt after any change of size, zoom, pan or orientation.
struct ZenithPolygons {
    std::vector<QPointF> horizon;
    std::vector<QPointF> haze;
    std::vector<QPointF> ground;
    // The isophote points of the sets' horizon stages in chart units; points of lines wholly below
    // the horizon are left at (0, 0). Index: one of the four sets (see IsophotePoints).
    std::vector<QPointF> milkyFilled, milkyLines, zodiacFilled, zodiacLines;
};

struct ZenithChart {
    // Nothing for a horizon without a moment (the horizon view opened from the site editor).
    const SkyMoment* moment = nullptr;
    SkyViewOptions options;
    SkyViewColours colours;
    SkyColours skyColours;
    QColor duskColour; // DUSKCOLOUR: the background a meteor radiant fades to
    int gridNormalStyle = 0; // HORIZONGRIDNORMAL, a line style of the settings
    int gridBoldStyle = 0;   // HORIZONGRIDBOLD
    data::HorizonAltitudes customHorizon{};
    ZenithView view;
    // The sky tables (shared by both sky views) and the folder of SKY.DAT (empty: the program folder).
    SkyTables* tables = &SharedSkyTables();
    QString skyDataFolder;
    // Planets drawn as the chosen object rather than as planets ("Planet", "List").
    std::vector<std::string> planetsDrawnAsObjects;

    // Set by PrepareZenithChart.
    QColor skyColour;
    bool daylight = true;
    SkyFrame frame;
    ZenithPolygons polygons;

    // Filled while painting.
    std::vector<CrossingLabel> crossingLabels;
    bool milkyWayDrawn = false;
    bool zodiacalLightDrawn = false;

    double SunAltitude() const;
    bool HorizonFlat() const;
    // Black on a daylight sky, white otherwise: symbol outlines and object labels.
    QColor OutlineColour() const { return daylight ? Qt::black : Qt::white; }
    bool AllPlanets() const { return moment && moment->subject == MomentSubject::AllPlanets; }
};

// The sky colour and daylight flag by the Sun's altitude, the moment's frame; the caches emptied. The
// sky tables are told of the moment: their horizon stages, the names and the planets are rebuilt.
void PrepareZenithChart(ZenithChart& chart);

// The moment and the site for which the chart's layers build the sky tables' stages.
StageMoment StagesOf(const SkyMoment& moment);

// Empties the polygons cached for the view (after a change of size, zoom, pan or orientation).
void InvalidateZenithGeometry(ZenithChart& chart);

} // namespace sky
