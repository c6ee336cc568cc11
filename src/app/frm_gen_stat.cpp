/*
 * Shows the share of an ephemeris run done as a red bar. The constructor builds a fixed 300 by 24
 * picture in a fixed-size layout and draws it empty, and each DrawProgress call repaints the whole
 * bar.
 */
#include "app/frm_gen_stat.h"

#include "ui/picture_area.h"

#include <QVBoxLayout>

namespace {

constexpr int BarWidth = 300;
constexpr int BarHeight = 24;

} // namespace

frmGenStat::frmGenStat(QWidget* owner, Run run)
    : RunProgressWindow(owner, std::move(run)), picGen_(new ui::PictureArea(this))
{
    setObjectName(QStringLiteral("frmGenStat"));
    setWindowTitle(QStringLiteral("Generating ephemerides"));
    picGen_->setObjectName(QStringLiteral("picGen"));
    picGen_->setFixedSize(BarWidth, BarHeight);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picGen_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    DrawProgress(0);
}

void frmGenStat::DrawProgress(int percent)
{
    ui::ImageSurface& bar = picGen_->DrawingSurface();
    bar.SetBackColour(Qt::white);
    bar.Cls();
    // The scale makes x run from 0 to 100 across the bar, so a percent of 50 fills the left half.
    bar.SetScale(0, 0, 100, 1);
    if (percent > 0)
        bar.FillBox(0, 0, percent, 1, Qt::red);
}
