#pragma once
// A graph drawn offscreen for a site and a month, and the pixel of a day line at an hour, placed by
// the picture's geometry: line n covers LinePixels columns (landscape) or rows (portrait) from
// n x LinePixels; hour t lies round((t - FirstHour) x HourPixels) from the time axis' start, upwards
// in landscape.
#include "astro/calendar.h"
#include "data/preferences.h"
#include "graph/run/offscreen_graph.h"
#include "support/graph_picture_point.h"
#include "support/site_at.h"
#include "ui/message_box.h"
#include "ui/windows_colour.h"

#include <QColor>
#include <QImage>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace graph::testing {

// Text as the system's font would not give it: 8 x 16 pixels for "X" at 96 dpi.
inline const FrameMetrics FixedMetrics{15, 15, 120, 240};
inline const QSize FrameSize(800, 600);

using testsupport::SiteAt;

inline const data::Site London = SiteAt("London", 51.5f, 0.12f, 0);

inline QString JulianText(int year, int month, int day)
{
    return QString::number(astro::DateToJulian({year, month, day}), 'f', 1);
}

// A request in Julian entry style from the first date for `days` days.
inline GraphRequest RequestFrom(int year, int month, int day, int days = 30)
{
    GraphRequest request;
    request.startText = JulianText(year, month, day);
    request.finishText = QString::number(astro::DateToJulian({year, month, day}) + days, 'f', 1);
    request.dateRules.julianStyle = true;
    return request;
}

inline data::Preferences PreferencesFor(const char* type)
{
    data::Preferences preferences;
    preferences.CurrentType = QString::fromLatin1(type);
    return preferences;
}

// Object colours on, nothing drawn over the object's band but the object's own marks.
inline data::Preferences ObjectColours(const char* type)
{
    data::Preferences preferences = PreferencesFor(type);
    preferences.USEOBJECTCOLOUR = data::FlagOn;
    preferences.DisplayMoon = data::FlagOff;
    preferences.OBJECTBYNIGHT = data::FlagOn;
    preferences.OBJECTBYDAY = data::FlagOff;
    preferences.SHOWOBJECTRISESET = data::FlagOn;
    preferences.SHOWOBJECTTRANSIT = data::FlagOff;
    return preferences;
}

// A colour as a test failure names it.
inline std::string Name(const QColor& colour)
{
    return colour.name().toStdString();
}

// The graph drawn as "&Draw Graph" draws it, after `prepare` set the state's object; a refused
// request or any message fails the test.
inline std::unique_ptr<OffscreenGraph> DrawOffscreen(const data::Preferences& preferences, const data::Site& site,
                                                     const GraphRequest& request, QSize frame = FrameSize,
                                                     const std::function<void(GraphState&)>& prepare = {})
{
    ui::MessageRecorder messages;
    auto graph = std::make_unique<OffscreenGraph>(preferences, frame, FixedMetrics);
    graph->SetSite(site);
    if (prepare)
        prepare(graph->State());
    EXPECT_TRUE(graph->Request(request)) << messages.LastText().toStdString();
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
    return graph;
}

inline QColor Colour(std::int32_t windowsRgb)
{
    return ui::ColourFromWindowsRgb(windowsRgb);
}

using testsupport::PicturePoint;

inline QColor PixelAt(OffscreenGraph& graph, int line, double hours, int across = -1)
{
    return QColor(graph.GraphImage().pixel(PicturePoint(graph.State().Geometry, line, hours, across)));
}

} // namespace graph::testing
