// The progress window runs the run itself when it shows, draws the red bar and closes.
#include "app/frm_gen_stat.h"
#include "ui/modal_window.h"
#include "ui/picture_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(frmGenStat, RunsWhenShownDrawsTheShareDoneAndCloses)
{
    std::vector<int> reported;
    QColor atTenPercent;
    QColor atNinetyPercent;
    frmGenStat* window = nullptr;
    frmGenStat progress(nullptr, [&](const astro::RunProgress& report) {
        for (int percent : {0, 20, 50}) {
            report(percent);
            reported.push_back(window->Percent());
        }
        const QImage& bar = window->findChild<ui::PictureArea*>(QStringLiteral("picGen"))->Image();
        atTenPercent = bar.pixelColor(bar.width() / 10, bar.height() / 2);
        atNinetyPercent = bar.pixelColor(bar.width() * 9 / 10, bar.height() / 2);
    });
    window = &progress;
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Generating ephemerides"));
    // No recorder: the window really shows, runs and closes itself, so this returns.
    EXPECT_EQ(ui::ExecModal(progress), QDialog::Accepted);
    EXPECT_EQ(reported, (std::vector<int>{0, 20, 50}));
    EXPECT_EQ(atTenPercent, QColor(Qt::red));
    EXPECT_EQ(atNinetyPercent, QColor(Qt::white));
    EXPECT_FALSE(progress.isVisible());
}

TEST(frmGenStat, RunsOnceAndCannotBeClosedWhileRunning)
{
    int runs = 0;
    frmGenStat* window = nullptr;
    frmGenStat progress(nullptr, [&](const astro::RunProgress& report) {
        ++runs;
        window->reject(); // Escape or the close button during the run: the run goes on
        report(100);
    });
    window = &progress;
    EXPECT_EQ(progress.RunNow(), QDialog::Accepted);
    EXPECT_EQ(progress.RunNow(), QDialog::Accepted);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(progress.Percent(), 100);
}

} // namespace
