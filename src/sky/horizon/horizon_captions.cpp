/*
 * Builds, from the view's options and whether it has a moment, the caption forms and enabled state
 * of each horizon-view button. A toggle's caption names what pressing it would do, so the "Off"
 * forms go with an option that is on.
 */
#include "sky/horizon/horizon_captions.h"

#include "sky/horizon/horizon_view.h"

namespace sky {

namespace {

// The forms keep the order given, longest first, which FittingCaption relies on.
QStringList Forms(std::initializer_list<const char*> forms)
{
    QStringList list;
    for (const char* form : forms)
        list << QLatin1String(form);
    return list;
}

} // namespace

std::array<HorizonCaption, HorizonControlCount> HorizonCaptions(const HorizonView& view)
{
    const SkyViewOptions& o = view.sky.options;
    const bool moment = view.WithMoment();
    // The Grids toggle can be pressed only when at least one grid is chosen to show.
    const bool anyGrid = o.SHOWEQUATOR || o.SHOWECLIPTIC || o.SHOWGALACTIC || o.SHOWALTAZGRID;
    auto toggle = [](bool on, std::initializer_list<const char*> whenOn, std::initializer_list<const char*> whenOff,
                     bool enabled) { return HorizonCaption{Forms(on ? whenOn : whenOff), enabled}; };
    // The entries must stay in HorizonControl order, because the array is indexed by it.
    return {
        toggle(o.HORIZONLABELSON, {"&Labels Off", "&Lbl Off"}, {"&Labels On", "&Lbl On"}, moment),
        // Hiding the skyline is for a sky to look at; without a moment the view is its editor.
        toggle(o.HORIZONON, {"&Hide"}, {"&Show", "&Sho"}, moment && !view.sky.HorizonFlat()),
        toggle(o.HORIZONHAZEON, {"Ha&ze off", "H&z off"}, {"Ha&ze on", "H&z on"}, o.hazeAltitude > 0),
        toggle(o.HORIZONGRIDSON, {"&Grids Off", "&Grd Off", "&G Off"}, {"&Grids On", "&Grd On", "&G On"}, anyGrid),
        toggle(o.HORIZONSTARSON, {"&Stars Off", "&Str Off", "&S Off"}, {"&Stars On", "&Str On", "&S On"}, true),
        {Forms({"&Options", "&Opt"}), moment},
        {Forms({"&World map", "&World"}), moment},
        {Forms({"&Coordinates", "&Coords", "&Coo"}), moment},
        {Forms({"&Delete", "&Del"}), true},
        {Forms({"&Orientation", "&Orient"}), true},
    };
}

} // namespace sky
