// The planet progress window draws one bar per body in its colour, and the "All Planets" run shows it.
#include "app/frm_plan_stat.h"
#include "main_window_fixture.h"
#include "ui/picture_area.h"
#include "ui/windows_colour.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(frmPlanStat, EachBodysBarFillsToTheShareDoneInItsColour)
{
    // Only three bodies get a colour here; Mars keeps the default from Preferences and is checked
    // through ColourFromWindowsRgb at the end.
    data::Preferences preferences;
    preferences.MOONCOLOUR = 0x00FFFF;    // yellow, as Windows RGB
    preferences.MERCURYCOLOUR = 0x0000FF; // red
    preferences.NEPTUNECOLOUR = 0xFF0000; // blue
    const QStringList names{"Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
    struct Sample {
        QString body;
        QColor atQuarter;
        QColor atThreeQuarters;
    };
    std::vector<Sample> samples;
    frmPlanStat* window = nullptr;
    // The run callback reports 50 and then reads every bar while the run is still going, so each
    // bar is half filled: the quarter point falls in the coloured part and the three-quarter point
    // in the white, unfilled part. The lambda reads window, which is set just after construction;
    // it is called only from RunNow.
    frmPlanStat progress(nullptr, preferences, [&](const astro::RunProgress& report) {
        report(50);
        for (const QString& body : names) {
            // Each bar is found by its object name, "pic" followed by the body's name, for example
            // "picMoon".
            const auto* picture = window->findChild<ui::PictureArea*>(QStringLiteral("pic") + body);
            ASSERT_NE(picture, nullptr) << body.toStdString();
            const QImage& bar = picture->Image();
            samples.push_back({body, bar.pixelColor(bar.width() / 4, bar.height() / 2),
                               bar.pixelColor(bar.width() * 3 / 4, bar.height() / 2)});
        }
    });
    window = &progress;
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Generating Planet Ephemerides"));
    QStringList labels;
    for (const QLabel* label : progress.findChildren<QLabel*>())
        labels.push_back(label->text());
    // The labels must appear in the same order as names, one per body.
    EXPECT_EQ(labels, names);

    EXPECT_EQ(progress.RunNow(), QDialog::Accepted);
    // There is one sample per body, in the order of names, so index 0 is Moon, 1 Mercury, 3 Mars
    // and 7 Neptune.
    ASSERT_EQ(samples.size(), 8u);
    for (const Sample& sample : samples)
        EXPECT_EQ(sample.atThreeQuarters, QColor(Qt::white)) << sample.body.toStdString();
    EXPECT_EQ(samples[0].atQuarter, QColor(Qt::yellow));
    EXPECT_EQ(samples[1].atQuarter, QColor(Qt::red));
    EXPECT_EQ(samples[7].atQuarter, QColor(Qt::blue));
    EXPECT_EQ(samples[3].atQuarter, ui::ColourFromWindowsRgb(preferences.MARSCOLOUR));
}

using apptest::MainWindowTest;

TEST_F(MainWindowTest, AllPlanetsRunsInThePlanetProgressWindow)
{
    Start();
    ASSERT_FALSE(progressWindows.isEmpty());
    EXPECT_EQ(progressWindows.back(), QStringLiteral("frmGenStat"));
    Choose("cboType", QStringLiteral("All Planets"));
    Child<QPushButton>("cmdDrawGraph")->click();
    Settle();
    EXPECT_EQ(progressWindows.back(), QStringLiteral("frmPlanStat"));
    EXPECT_EQ(State().Type, graph::GraphType::AllPlanets);
    EXPECT_TRUE(State().EphemerisCurrent);
}

} // namespace
