/*
 * Runs the window's job once, shortly after the first show, passing it a callback that clamps,
 * draws and flushes each progress step; closing is refused while the job runs.
 */
#include "app/run_progress_window.h"

#include <QApplication>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

RunProgressWindow::RunProgressWindow(QWidget* owner, Run run) : QDialog(owner), run_(std::move(run))
{
    setModal(true);
}

int RunProgressWindow::RunNow()
{
    // A repeated call skips the job and only accepts the window again.
    if (!started_) {
        started_ = true;
        running_ = true;
        run_([this](int percent) { ReportProgress(percent); });
        running_ = false;
    }
    accept();
    return result();
}

void RunProgressWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget()) {
        QRect area = frameGeometry();
        area.moveCenter(owner->frameGeometry().center());
        move(area.topLeft());
    }
    // The run starts once the window is on the screen and its event loop turns.
    if (!started_)
        QTimer::singleShot(0, this, &RunProgressWindow::RunNow);
}

void RunProgressWindow::reject()
{
    if (!running_)
        QDialog::reject();
}

void RunProgressWindow::ReportProgress(int percent)
{
    percent_ = std::clamp(percent, 0, 100);
    DrawProgress(percent_);
    // Paint events pass but user input waits, so clicks cannot reach the window mid-run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
