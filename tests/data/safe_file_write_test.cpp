#include "data/safe_file_write.h"
#include "data/ansi_text.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

using testsupport::TempFolder;

TEST(SafeFileWrite, ReplacesContentAndLeavesNoStagingFile)
{
    TempFolder folder;
    folder.write("SITES.DAT", "old");
    const auto result = data::ReplaceFileContents(folder.file("SITES.DAT"), folder.file("SITES.TMP"), "new content");
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(folder.read("SITES.DAT"), "new content");
    EXPECT_FALSE(QFile::exists(folder.file("SITES.TMP")));
}

TEST(SafeFileWrite, FailureKeepsTheOldFile)
{
    TempFolder folder;
    folder.write("SITES.DAT", "old");
    // A staging path in a folder that does not exist cannot be written.
    const auto result = data::ReplaceFileContents(folder.file("SITES.DAT"), folder.file("missing/SITES.TMP"), "new");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(folder.read("SITES.DAT"), "old");
}

TEST(AnsiText, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(data::ToAnsi(data::FromAnsi(all)), all);
}

TEST(AnsiText, MapsTheCodePageSpecials)
{
    EXPECT_EQ(data::FromAnsi("\x80\xe9\x9c"), QString::fromUtf8("€éœ"));
    EXPECT_EQ(data::ToAnsi(QString::fromUtf8("Zürich €")), QByteArray("Z\xfcrich \x80"));
    EXPECT_EQ(data::ToAnsi(QString::fromUtf8("日")), QByteArray("?"));
}
