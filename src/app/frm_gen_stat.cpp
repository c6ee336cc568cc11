#include "app/frm_gen_stat.h"

#include "ui/picture_area.h"

#include <QApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int BarWidth = 300;
constexpr int BarHeight = 24;

} // namespace

frmGenStat::frmGenStat(QWidget* owner, Run run) : QDialog(owner), run_(std::move(run)), picGen_(new ui::PictureArea(this))
{
    setObjectName(QStringLiteral("frmGenStat"));
    setWindowTitle(QStringLiteral("Generating ephemerides"));
    setModal(true);
    picGen_->setObjectName(QStringLiteral("picGen"));
    picGen_->setFixedSize(BarWidth, BarHeight);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picGen_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    DrawProgress(0);
}

int frmGenStat::RunNow()
{
    if (!started_) {
        started_ = true;
        running_ = true;
        run_([this](int percent) { DrawProgress(percent); });
        running_ = false;
    }
    accept();
    return result();
}

void frmGenStat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget()) {
        QRect area = frameGeometry();
        area.moveCenter(owner->frameGeometry().center());
        move(area.topLeft());
    }
    // The run starts once the window is on the screen and its event loop turns.
    if (!started_)
        QTimer::singleShot(0, this, &frmGenStat::RunNow);
}

void frmGenStat::reject()
{
    if (!running_)
        QDialog::reject();
}

void frmGenStat::DrawProgress(int percent)
{
    percent_ = std::clamp(percent, 0, 100);
    ui::ImageSurface& bar = picGen_->DrawingSurface();
    bar.SetBackColour(Qt::white);
    bar.Cls();
    bar.SetScale(0, 0, 100, 1);
    if (percent_ > 0)
        bar.FillBox(0, 0, percent_, 1, Qt::red);
    if (running_)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
