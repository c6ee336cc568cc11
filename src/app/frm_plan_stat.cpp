/*
 * Builds a fixed-size progress window with one labelled bar per body, the Moon first and then each
 * planet of astro::AllPlanets in that list's order, and repaints every bar to the same percentage.
 * The constructor's addBar lambda takes the current size of bars_ as the grid row, so each label
 * and its bar share a row in the order they are added. DrawProgress overrides RunProgressWindow's
 * hook: it clears each bar to white, scales it 0..100 across and fills the share done in the
 * body's colour.
 */
#include "app/frm_plan_stat.h"

#include "astro/planet_tables.h"
#include "graph/overlays/planet_display.h"
#include "ui/picture_area.h"
#include "ui/windows_colour.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int BarWidth = 300;
constexpr int BarHeight = 16;

} // namespace

frmPlanStat::frmPlanStat(QWidget* owner, const data::Preferences& preferences, Run run)
    : RunProgressWindow(owner, std::move(run))
{
    setObjectName(QStringLiteral("frmPlanStat"));
    setWindowTitle(QStringLiteral("Generating Planet Ephemerides"));
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const auto addBar = [&](const QString& name, const QColor& colour) {
        auto* picture = new ui::PictureArea(this);
        picture->setObjectName(QStringLiteral("pic") + name);
        picture->setFixedSize(BarWidth, BarHeight);
        const int row = static_cast<int>(bars_.size());
        layout->addWidget(new QLabel(name, this), row, 0);
        layout->addWidget(picture, row, 1);
        bars_.push_back({picture, colour});
    };
    addBar(QStringLiteral("Moon"), ui::ColourFromWindowsRgb(preferences.MOONCOLOUR));
    for (const astro::Planet planet : astro::AllPlanets)
        addBar(QString::fromLatin1(astro::PlanetName(planet).data(), qsizetype(astro::PlanetName(planet).size())),
               graph::PlanetColour(planet, preferences, false));
    // Draws the bars once at zero, so they show empty and white from the start.
    DrawProgress(0);
}

void frmPlanStat::DrawProgress(int percent)
{
    for (const Bar& bar : bars_) {
        ui::ImageSurface& surface = bar.picture->DrawingSurface();
        surface.SetBackColour(Qt::white);
        surface.Cls();
        // With this scale a percent maps straight onto the bar's width: 40 fills the left 120 of
        // the 300 pixels.
        surface.SetScale(0, 0, 100, 1);
        // At zero or below nothing is filled, so the bar stays plain white.
        if (percent > 0)
            surface.FillBox(0, 0, percent, 1, bar.colour);
    }
}
