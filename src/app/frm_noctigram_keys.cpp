// The main window's keyboard and wheel: Enter moves through the input bar's boxes and draws from
// the last date; the wheel and the paging keys scroll the graph as its bar does.
#include "app/date_box.h"
#include "app/frm_noctigram.h"
#include "app/input_bar.h"
#include "ui/picture_area.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

void frmNoctigram::BoxEntered(QWidget* box)
{
    app::InputBar* bar = inputBar_;
    if (box == bar->txtStart || box == bar->txtFinish) {
        JulianDateEdited(box == bar->txtStart);
        // A refused date keeps the focus in its box.
        if (static_cast<QLineEdit*>(box)->isModified())
            return;
    } else if (box == static_cast<QWidget*>(bar->cboWhere) && !SiteChosen()) {
        return;
    }
    MoveOnFrom(box);
}

void frmNoctigram::MoveOnFrom(QWidget* box)
{
    if (QWidget* next = inputBar_->NextBox(box))
        next->setFocus(Qt::TabFocusReason);
    else
        DrawGraphPressed();
}

bool frmNoctigram::ScrollGraphTo(int value)
{
    const app::ScrollOrientation orientation =
        frameLayout_.horizontalScroll ? app::ScrollOrientation::Horizontal : app::ScrollOrientation::Vertical;
    app::PictureScrollBar& bar = Bar(orientation);
    // Only a graph that shows its bar scrolls: not the world map, nor a graph whose days all fit.
    if (!state_.EphemerisCurrent || !bar.Enabled || !ScrollPicture(orientation)->isVisible())
        return false;
    app::ScrollSetValue(ScrollPicture(orientation)->DrawingSurface(), bar, value);
    ScrollReleased(orientation);
    return true;
}

bool frmNoctigram::eventFilter(QObject* watched, QEvent* event)
{
    const app::PictureScrollBar& bar =
        Bar(frameLayout_.horizontalScroll ? app::ScrollOrientation::Horizontal : app::ScrollOrientation::Vertical);
    if (event->type() == QEvent::Wheel) {
        const int notches = -static_cast<QWheelEvent*>(event)->angleDelta().y() / app::WheelNotch;
        if (notches != 0)
            ScrollGraphTo(app::ValueAfterWheel(bar, notches));
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == picGraph_) {
        if (const std::optional<int> value = app::ValueAfterKey(bar, static_cast<QKeyEvent*>(event)->key())) {
            ScrollGraphTo(*value);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
