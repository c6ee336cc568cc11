/*
 * Checks that while a HelpViewerRecorder exists, OpenHelpFile reports success and hands the path
 * to the recorder.
 */
#include "ui/help_viewer.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpViewer, RecorderReceivesThePathInsteadOfAViewer)
{
    ui::HelpViewerRecorder recorder;
    EXPECT_TRUE(ui::OpenHelpFile(QStringLiteral("/opt/noctigram/Noctihelp.hlp")));
    ASSERT_EQ(recorder.OpenedPaths().size(), 1u);
    EXPECT_EQ(recorder.OpenedPaths()[0], QStringLiteral("/opt/noctigram/Noctihelp.hlp"));
}

} // namespace
