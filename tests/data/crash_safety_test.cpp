// A child rewrites a record file and the settings file in a loop and is killed with SIGKILL at
// random moments: each time, every file holds exactly its old or its new bytes, and the next
// reading leaves no staging file behind.
#include "data/record_file.h"
#include "data/settings_file.h"
#include "data/site_record.h"
#include "support/site_at.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::TempFolder;

// Two versions of SITES.DAT (ten sites, then eleven) and of the settings, each rewritten whole.
struct Versions {
    std::vector<QByteArray> sites[2];
    data::Preferences settings[2];
};

Versions TwoVersions()
{
    Versions versions;
    for (int v = 0; v < 2; ++v) {
        for (int i = 0; i < 10 + v; ++i)
            versions.sites[v].push_back(data::EncodeSite(testsupport::SiteAt("Site", float(i + v), float(i), 0)));
        versions.settings[v].DAYPIXELS = std::int16_t(3 + v);
        versions.settings[v].SITE = v ? QStringLiteral("Oslo") : QStringLiteral("London");
    }
    return versions;
}

// The bytes each version leaves in a folder, written by the same writers as the child's.
std::array<QByteArray, 2> BytesOf(const Versions& versions, const char* file)
{
    std::array<QByteArray, 2> bytes;
    for (int v = 0; v < 2; ++v) {
        const TempFolder folder;
        data::RecordFile(folder.path(), data::SitesFormat()).Rewrite(versions.sites[v]);
        data::WritePreferences(folder.path(), versions.settings[v]);
        bytes[v] = folder.read(QLatin1String(file));
    }
    return bytes;
}

[[noreturn]] void RewriteForever(const QString& folder, const Versions& versions)
{
    const data::RecordFile sites(folder, data::SitesFormat());
    for (int v = 0;; v = 1 - v) {
        sites.Rewrite(versions.sites[v]);
        data::WritePreferences(folder, versions.settings[v]);
    }
}

TEST(CrashSafety, AKilledRewriteLeavesTheOldOrTheNewFile)
{
    const Versions versions = TwoVersions();
    const auto siteBytes = BytesOf(versions, "SITES.DAT");
    const auto settingsBytes = BytesOf(versions, "NOCTIG.DAT");
    ASSERT_NE(siteBytes[0], siteBytes[1]);
    ASSERT_NE(settingsBytes[0], settingsBytes[1]);

    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> microseconds(200, 20000);
    const TempFolder folder;
    data::RecordFile(folder.path(), data::SitesFormat()).Rewrite(versions.sites[0]);
    data::WritePreferences(folder.path(), versions.settings[0]);
    int strayFiles = 0;
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            RewriteForever(folder.path(), versions);
        usleep(useconds_t(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const QByteArray sites = folder.read("SITES.DAT");
        const QByteArray settings = folder.read("NOCTIG.DAT");
        EXPECT_TRUE(sites == siteBytes[0] || sites == siteBytes[1]) << "kill " << kill << ": " << sites.size() << " bytes";
        EXPECT_TRUE(settings == settingsBytes[0] || settings == settingsBytes[1]) << "kill " << kill;
        strayFiles += QFile::exists(folder.file("SITES.TMP")) + QFile::exists(folder.file("NOCTIG.TMP"));
        // The next reading removes what a killed rewrite left.
        data::RecordFile(folder.path(), data::SitesFormat()).Records();
        data::ReadLastImports(folder.path());
        EXPECT_FALSE(QFile::exists(folder.file("SITES.TMP")) || QFile::exists(folder.file("NOCTIG.TMP")));
    }
    RecordProperty("stray_staging_files", strayFiles);
}

} // namespace
