#pragma once
// The captions of the horizon view's buttons (SetControlLabels): each toggle's captions by its
// option, longest first, the narrower forms for a button too narrow for the longer ones, and
// whether the button can be pressed.
#include <QString>
#include <QStringList>

#include <array>

namespace sky {

struct HorizonView;

enum class HorizonControl { Labels, HideHorizon, Haze, Grid, Stars, SelectGrid, World, Coordinates, Delete, Orient };
inline constexpr int HorizonControlCount = 10;

struct HorizonCaption {
    QStringList forms; // longest first
    bool enabled = true;
};

// Indexed by HorizonControl. "Options", "World map" and "Coordinates" are enabled here by the moment
// alone; the window also disables the one it was opened from and those it cannot open.
std::array<HorizonCaption, HorizonControlCount> HorizonCaptions(const HorizonView& view);

// The first form whose text (without its '&') is narrower than `room`, else the last form.
// `width` measures a text.
template <class Width>
QString FittingCaption(const QStringList& forms, double room, Width width)
{
    for (const QString& form : forms)
        if (width(QString(form).remove(QLatin1Char('&'))) < room)
            return form;
    return forms.isEmpty() ? QString() : forms.back();
}

} // namespace sky
