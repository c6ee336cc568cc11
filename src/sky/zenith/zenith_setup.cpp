/*
 * Fills a ZenithChart from the settings and sizes its view to the picture. SizeZenithChart
 * converts the picture's pixel height to twips, adds the form's margin for the symbol size and
 * empties the cached polygons.
 */
#include "sky/zenith/zenith_setup.h"

#include "astro/constants.h"
#include "astro/day_events.h"
#include "ui/windows_colour.h"

namespace sky {

namespace {

constexpr double TwipsPerInch = 1440;

} // namespace

void LoadZenithSettings(ZenithChart& chart, const data::Preferences& p, bool keepOptions)
{
    // With keepOptions, zoom and orientation below are read from the kept options rather than from
    // the settings.
    if (!keepOptions)
        chart.options = SkyViewOptionsFrom(p);
    chart.colours = SkyViewColoursFrom(p);
    chart.duskColour = ui::ColourFromWindowsRgb(p.DUSKCOLOUR);
    chart.gridNormalStyle = p.HORIZONGRIDNORMAL;
    chart.gridBoldStyle = p.HORIZONGRIDBOLD;
    chart.view.zoom = chart.options.SKYZOOM;
    chart.view.orientation = chart.options.PRIMEDIRECTION;
}

SkyColours SkyColoursFrom(const data::Preferences& p, bool duskShown)
{
    // The twilight limits arrive in radians and are stored in degrees for SkyColours.
    const astro::TwilightAltitudes twilight = astro::SetTwilightAltitudes(p.TWILIGHT.toStdString());
    using ui::ColourFromWindowsRgb;
    return {ColourFromWindowsRgb(p.DAYCOLOUR),     ColourFromWindowsRgb(p.DUSKCOLOUR),
            ColourFromWindowsRgb(p.TWILIGHTCOLOUR), ColourFromWindowsRgb(p.NIGHTCOLOUR),
            twilight.night * astro::RadToDeg,       twilight.dusk * astro::RadToDeg,
            duskShown};
}

void SizeZenithChart(ZenithChart& chart, int pixelWidth, int pixelHeight, double dpi)
{
    // A non-positive dpi is taken as 96. For example, 480 pixels at 96 dpi give 480 × 1440 / 96 =
    // 7200 twips, and the form is then 7720 twips.
    const double pictureTwips = pixelHeight * TwipsPerInch / (dpi > 0 ? dpi : 96);
    SizeZenithView(chart.view, pixelWidth, pixelHeight, pictureTwips + FormMarginTwips, pictureTwips);
    InvalidateZenithGeometry(chart);
}

} // namespace sky
