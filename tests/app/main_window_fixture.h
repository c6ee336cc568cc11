#pragma once
// The main window started offscreen in a program folder of its own, with a fixed clock, every
// message recorded and answered, and the progress window of a run performing the run at once.
#include "app/frm_noctigram.h"
#include "app/run_progress_window.h"
#include "data/positions_file.h"
#include "data/settings_file_syntax.h"
#include "data/sites_file.h"
#include "support/graph_picture_point.h"
#include "support/site_at.h"
#include "support/temp_folder.h"
#include "ui/clock.h"
#include "ui/message_box.h"
#include "ui/modal_window.h"
#include "ui/picture_area.h"
#include "ui/program_folder.h"

#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace apptest {

// 15 March 2026, noon; the machine's zone does not matter.
inline const QDate Today(2026, 3, 15);

using testsupport::SiteAt;

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest()
    {
        int record = 1;
        for (const data::Site& site : {SiteAt("London", 51.5f, 0.13f, 0), SiteAt("Oslo", 59.9f, -10.75f, 1),
                                       SiteAt("Longyearbyen", 78.2f, -15.6f, 1), SiteAt("Sydney", -33.9f, -151.2f, 10)})
            data::WriteSite(folder.path(), site, record++);
        OnOtherDialogs([](QDialog&) { return int(QDialog::Rejected); });
    }

    // Progress windows run and are counted; every other dialog is answered by `answer`.
    void OnOtherDialogs(std::function<int(QDialog&)> answer)
    {
        modals.SetHandler([this, answer](QDialog& dialog) {
            if (auto* progress = qobject_cast<RunProgressWindow*>(&dialog)) {
                ++runs;
                progressWindows.push_back(progress->objectName());
                return progress->RunNow();
            }
            return answer(dialog);
        });
    }

    // NOCTIG.DAT with these records; a value that is a number is written without quotes.
    void WriteSettings(std::initializer_list<std::pair<const char*, const char*>> records)
    {
        std::vector<data::SettingsRecord> lines;
        for (const auto& [key, value] : records) {
            bool number = false;
            QString(QLatin1String(value)).toDouble(&number);
            lines.push_back({QLatin1String(key), QLatin1String(value), !number});
        }
        folder.write(QStringLiteral("NOCTIG.DAT"), data::FormatSettingsRecords(lines));
    }

    // POSITION.DAT with the Orion nebula and the Pleiades.
    void WriteFixedObjects()
    {
        data::WriteFixedObject(folder.path(), {"Orion nebula", "5", "35", "17", "-5", "23", "28", 2000, 4}, 1);
        data::WriteFixedObject(folder.path(), {"Pleiades", "3", "47", "0", "24", "7", "0", 2000, 1.6f}, 2);
    }

    // Starts the window, shows it and lets its first graph be drawn.
    frmNoctigram& Start()
    {
        window = std::make_unique<frmNoctigram>();
        window->show();
        Settle();
        return *window;
    }

    // Lets the zero-delay timers of the first draw, the repaints and the layouts run.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    template <typename Widget>
    Widget* Child(const char* name) const
    {
        Widget* child = window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Chooses an entry of a box as the user does from its list.
    void Choose(const char* box, const QString& text)
    {
        QComboBox* combo = Child<QComboBox>(box);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        Settle();
    }

    const graph::GraphState& State() const { return window->GraphState(); }
    const QImage& GraphImage() const { return Child<ui::PictureArea>("picGraph")->Image(); }
    // The graph's colour in the middle of day line n at hour t of the site's zone (0 = midnight).
    QColor GraphPixel(int line, double hours) const
    {
        return GraphImage().pixelColor(testsupport::PicturePoint(State().Geometry, line, hours));
    }

    testsupport::TempFolder folder;
    ui::ProgramFolderOverride folderOverride{folder.path()};
    ui::FixedClock clock{QDateTime(Today, QTime(12, 0)), QDateTime(Today, QTime(12, 0), Qt::UTC)};
    ui::MessageRecorder messages;
    ui::ModalRecorder modals;
    int runs = 0; // progress windows opened, one per ephemeris run
    QStringList progressWindows; // their object names, in order
    std::unique_ptr<frmNoctigram> window;
};

} // namespace apptest
