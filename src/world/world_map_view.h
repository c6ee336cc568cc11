#pragma once
// One world map's state: the main window's map and the world map window each keep their own. Display
// code takes it by reference, so that a test builds one without a window.
#include "world/data/world_data.h"

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

namespace world {

// No site chosen: the site marker falls outside the picture.
inline constexpr double NoSiteWestLongitude = -1000;
inline constexpr double NoSiteLatitude = -100;
// The object's declination (and right ascension) when there is none.
inline constexpr double NoObject = -100;

// Altitudes of the curves, radians: rising of the Sun and the Moon, rising of a star-like object.
inline constexpr double SunMoonRiseAltitude = -0.014544;
inline constexpr double ObjectRiseAltitude = -0.009891;

struct LatLon {
    double latitude = 0;  // degrees
    double longitude = 0; // degrees, east positive
};

enum Curve { SunRiseCurve, SunDuskCurve, SunNightCurve, MoonCurve, ObjectCurve, CurveCount };

struct WorldMapView {
    // ---- Map data, geometry and site -------------------------------------------------------
    bool DataLoaded = false;
    bool GeometrySet = false;
    bool PixelsValid = false;
    WorldData Data;
    // The pixel copy: 2 P points and 2 L lines (the second half shifted by a whole turn).
    std::vector<QPointF> Pixels;
    std::vector<WorldLine> PixelLines;
    double Scale = 0; // pixels per degree
    double Left = 0, Right = 0, Top = 0, Bottom = 0;
    int PictureWidth = 0, PictureHeight = 0;
    QString SiteName;
    double SiteWestLongitude = NoSiteWestLongitude;
    double SiteLatitude = NoSiteLatitude;
    double Shift = 0; // degrees added to every longitude before projection
    bool PoliticalOn = false, MarkersOn = false, GridOn = false;
    int LandColour = 0, SeaColour = 0, PoliticalColour = 0; // Windows RGB

    // ---- The moment ------------------------------------------------------------------------
    double Moment = 0;      // Julian day, UT
    double DayStart = 0;    // Julian day of 0h UT of the moment's date
    float DayFraction = 0;  // of the day since DayStart
    double SiderealZero = 0; // Greenwich sidereal time at 0h, radians
    int MinutesFromUt = 0;   // the site's zone, plus 60 with summer time
    bool Summer = false;
    QString LocalDate, LocalTime, LocalWeekday, UtDate, UtTime, UtWeekday;

    // ---- Bodies ----------------------------------------------------------------------------
    double SunRa = 0, SunDec = 0;   // radians
    double MoonRa = 0, MoonDec = 0; // radians
    double MoonIlluminated = 1;     // 0 to 1
    QString ObjectType, ObjectName;
    double ObjectRa = NoObject, ObjectDec = NoObject; // radians
    bool ObjectAvailable = false;
    double T1 = SunMoonRiseAltitude, T2 = 0, T3 = 0, T4 = ObjectRiseAltitude; // radians

    // ---- Toggles and colours ---------------------------------------------------------------
    bool MapOnly = false, DayMode = true, DuskOn = true, MoonOn = false, ObjectOn = false, NowMode = false;
    int DayTwilightColour = 0, DayDuskColour = 0, DayNightColour = 0;
    int NightTwilightColour = 0, NightDuskColour = 0, NightNightColour = 0;
    int ObjectColour = 0;

    // ---- Shading ---------------------------------------------------------------------------
    std::array<std::vector<LatLon>, CurveCount> Curves;     // empty when not computed
    std::array<std::vector<QPointF>, CurveCount> Polygons;  // closed pixel polygons
};

} // namespace world
