/*
 * Builds and draws the status line's band legend. BandLegendSubjectOf gathers the twilight
 * altitudes, the mask name and the visibility flags from the graph state and the preferences.
 * BandLegendStage words them at one of five lengths, and FitBandLegend tries those lengths from
 * the longest down against a width measure the caller supplies. BandLegend measures with the
 * status strip's own surface, then writes the night text centred, the mask at the left edge and
 * the dusk at the right edge.
 */
#include "graph/text/band_legend.h"

#include "astro/constants.h"
#include "data/altitude_mask_record.h"
#include "graph/text/text_strip.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <algorithm>
#include <cmath>

namespace graph {

namespace {

// The shortest wording. FitBandLegend returns it when no stage fits.
constexpr int LastStage = 5;

// "#0": the nearest whole number.
QString Whole(double value)
{
    // lround rounds halves away from zero and keeps the sign, so -17.99998 gives "-18" and -12.5
    // gives "-13".
    return QString::number(std::lround(value));
}

// The magnitude as a whole number of degrees, rounded to the nearest as in the long form: the
// radians of a twilight setting come back a hair short of their degrees (-17.99998).
QString Magnitude(double value)
{
    // The sign is dropped because stages 2 to 5 write their own "-" in front: -17.99998 becomes
    // 17.99998, then "18".
    return QString::number(std::lround(std::fabs(value)));
}

// The left text for each stage. Any stage other than 1 to 4, including 5, writes a single blank.
QString MaskText(int stage, const BandLegendSubject& s)
{
    const QString haze = Whole(s.haze);
    switch (stage) {
    case 1:
        return s.hazeForm ? QStringLiteral("  Haze level at + ") + haze + QStringLiteral(" degrees ")
                          : QStringLiteral("  Mask:  ") + s.maskName;
    case 2:
        return s.hazeForm ? QStringLiteral("  Haze + ") + haze + QStringLiteral(" degrees ")
                          : QStringLiteral("  ") + s.maskName;
    case 3:
        return s.hazeForm ? QStringLiteral("  Haze + ") + haze : QStringLiteral("  ") + s.maskName;
    case 4:
        // left(6) keeps a name shorter than six characters whole.
        return s.hazeForm ? QStringLiteral("  H + ") + haze : s.maskName.left(6);
    default:
        return QStringLiteral(" ");
    }
}

} // namespace

BandLegendSubject BandLegendSubjectOf(const GraphState& state, const data::Preferences& preferences)
{
    BandLegendSubject subject;
    // Twilight altitudes are held in radians. Only the degrees reach the wording.
    subject.nightDegrees = state.Twilight.night * astro::RadToDeg;
    subject.duskDegrees = state.Twilight.dusk * astro::RadToDeg;
    subject.maskName = state.Mask.name.trimmed();
    // The haze wording is used when object colours are off, or when the trimmed mask name is the
    // haze mask name.
    subject.hazeForm = !data::IsOn(preferences.USEOBJECTCOLOUR) || data::IsHazeMaskName(subject.maskName);
    subject.haze = preferences.CurrentHaze;
    // An "All Planets" graph never writes the mask text, even while MaskShown is set.
    subject.maskShown = state.MaskShown && state.Type != GraphType::AllPlanets;
    subject.duskShown = state.DuskShown;
    return subject;
}

// Stage 1 writes the signed rounded degrees ("below -18 degrees"). Later stages write a minus sign
// and the magnitude. Stage 5, and any stage outside 1 to 4, drops the dusk text to a blank.
BandLegendTexts BandLegendStage(int stage, const BandLegendSubject& s)
{
    const QString n = Magnitude(s.nightDegrees);
    const QString d = Magnitude(s.duskDegrees);
    BandLegendTexts texts;
    texts.mask = MaskText(stage, s);
    switch (stage) {
    case 1:
        texts.night = QStringLiteral(" Night when Sun below ") + Whole(s.nightDegrees) + QStringLiteral(" degrees ");
        texts.dusk = QStringLiteral(" Dusk when Sun below ") + Whole(s.duskDegrees) + QStringLiteral(" degrees ");
        break;
    case 2:
        texts.night = QStringLiteral(" Night : Sun -") + n + QStringLiteral(" degrees ");
        texts.dusk = QStringLiteral(" Dusk : Sun -") + d + QStringLiteral(" degrees ");
        break;
    case 3:
        texts.night = QStringLiteral(" Night -") + n;
        texts.dusk = QStringLiteral(" Dusk -") + d + QStringLiteral(" ");
        break;
    case 4:
        texts.night = QStringLiteral(" Night -") + n;
        texts.dusk = QStringLiteral(" D -") + d + QStringLiteral(" ");
        break;
    default:
        texts.night = QStringLiteral(" N -") + n;
        texts.dusk = QStringLiteral(" ");
        break;
    }
    return texts;
}

BandLegendTexts FitBandLegend(const BandLegendSubject& subject, double statusWidth,
                              const std::function<double(const QString&)>& textWidth)
{
    // The room is half the strip less the width of nine blanks. A 600-wide strip with 5-wide
    // blanks gives 300 - 45 = 255.
    const double room = statusWidth / 2 - textWidth(QString(9, QLatin1Char(' ')));
    BandLegendTexts texts;
    for (int stage = 1; stage <= LastStage; ++stage) {
        texts = BandLegendStage(stage, subject);
        // Only side texts that will be written count, and only the wider of the two matters, since
        // each side has its own half.
        const double side = std::max(subject.maskShown ? textWidth(texts.mask) : 0.0,
                                     subject.duskShown ? textWidth(texts.dusk) : 0.0);
        // The night text is centred, so only half of it falls in one half of the strip. With night
        // 200, mask 120 and dusk 90: 100 + 120 = 220 ≤ 255, so this stage is kept. If no stage
        // fits, the loop ends holding the stage 5 texts.
        if (textWidth(texts.night) / 2 + side <= room)
            break;
    }
    return texts;
}

void BandLegend(const PaintContext& paint)
{
    const BandLegendSubject subject = BandLegendSubjectOf(paint.state, paint.preferences);
    const TextStrip strip = StatusStripOf(paint);
    ui::Surface& surface = strip.surface;
    // The guard restores the surface's state when BandLegend returns, so the Copy draw mode set
    // next does not outlast the legend.
    ui::SurfaceStateGuard guard(surface);
    surface.SetDrawMode(ui::DrawMode::Copy);
    // Every width is measured with the surface the texts are drawn on, so fitting and placing use
    // the same font.
    auto width = [&](const QString& text) { return surface.TextWidth(text); };
    const BandLegendTexts texts = FitBandLegend(subject, strip.Width(), width);

    // This centres the text row in the strip. A text taller than the strip clamps the offset to 0
    // and starts at the strip's top.
    const double top = strip.Y(std::max(0.0, strip.height - surface.TextHeight()) / 2);
    // The night text is centred across the whole strip width, not within the room used for
    // fitting.
    surface.DrawText(strip.left + (strip.Width() - width(texts.night)) / 2, top, texts.night, Qt::black);
    if (subject.maskShown)
        surface.DrawText(strip.left, top, texts.mask, Qt::black);
    if (subject.duskShown)
        surface.DrawText(strip.right - width(QStringLiteral("  ")) - width(texts.dusk), top, texts.dusk, Qt::black);
}

} // namespace graph
