/*
 * Tests where the program keeps its shipped files. ChooseProgramFolder returns the executable's
 * folder when that folder is writable. Otherwise it seeds a per-user folder by copying in the
 * missing shipped files, leaving out the program, and falls back to the executable's folder when
 * no user folder can be made. The results carry no trailing separator. SeedProgramFolder returns
 * how many files it copied, IsWritableFolder probes without leaving files, and
 * ProgramFolderOverride objects nest.
 */
#include "ui/program_folder.h"

#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class ProgramFolderTest : public ::testing::Test {
protected:
    ProgramFolderTest()
    {
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        root.write(QStringLiteral("bin/SKY.DAT"), "stars");
        root.write(QStringLiteral("bin/WORLD.DAT"), "coasts");
        root.write(QStringLiteral("bin/Noctihelp.html"), "<html/>");
        // The program file is made executable for its owner; seeding must leave it out of the
        // copy.
        const QString program = root.write(QStringLiteral("bin/noctigram"), "\x7f" "ELF");
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    }
    QString bin() const { return root.file(QStringLiteral("bin")); }
    QString user() const { return root.file(QStringLiteral("user/Noctigram")); }

    testsupport::TempFolder root;
};

TEST_F(ProgramFolderTest, WritableExecutableFolderIsTheProgramFolder)
{
    // Writable: the executable's folder is returned without its trailing "/", and no user folder
    // is created.
    EXPECT_EQ(ui::ChooseProgramFolder(bin() + QStringLiteral("/"), true, user()), bin());
    EXPECT_FALSE(QFileInfo::exists(user())) << "nothing seeded";
}

TEST_F(ProgramFolderTest, ReadOnlyInstallationSeedsAPerUserFolderOnce)
{
    // Not writable: the user folder is seeded and returned, again without the trailing "/".
    EXPECT_EQ(ui::ChooseProgramFolder(bin(), false, user() + QStringLiteral("/")), user());
    const QStringList seeded = QDir(user()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(seeded, (QStringList{QStringLiteral("Noctihelp.html"), QStringLiteral("SKY.DAT"),
                                   QStringLiteral("WORLD.DAT")}))
        << "shipped files, not the program";
    EXPECT_EQ(root.read(QStringLiteral("user/Noctigram/SKY.DAT")), QByteArray("stars"));

    // The user changes a file; the next start copies nothing and keeps the change.
    root.write(QStringLiteral("user/Noctigram/SKY.DAT"), "my stars");
    // Every shipped file already has a copy, so nothing is copied and the changed copy is not
    // overwritten.
    EXPECT_EQ(ui::SeedProgramFolder(bin(), user()), 0);
    EXPECT_EQ(ui::ChooseProgramFolder(bin(), false, user()), user());
    EXPECT_EQ(root.read(QStringLiteral("user/Noctigram/SKY.DAT")), QByteArray("my stars"));

    // A file shipped by a newer version arrives; the others stay.
    root.write(QStringLiteral("bin/METEOR.DAT"), "streams");
    // Only the one missing file is copied, so the count is 1.
    EXPECT_EQ(ui::SeedProgramFolder(bin(), user()), 1);
}

TEST_F(ProgramFolderTest, TheUsersCopyOfAReadOnlyInstallationIsWritable)
{
    // The shipped files are made read-only; their copies must still be writable for the owner and
    // open for appending.
    for (const char* name : {"bin/SKY.DAT", "bin/Noctihelp.html"})
        QFile::setPermissions(root.file(QLatin1String(name)), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_EQ(ui::ChooseProgramFolder(bin(), false, user()), user());
    for (const char* name : {"SKY.DAT", "Noctihelp.html"}) {
        QFile copy(QDir(user()).filePath(QLatin1String(name)));
        EXPECT_TRUE(copy.permissions() & QFile::WriteOwner) << name;
        EXPECT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Append)) << name;
    }
}

TEST_F(ProgramFolderTest, WithoutAnyWritableFolderTheShippedFilesAreReadWhereTheyLie)
{
    // A file where the per-user folder should be: it cannot be created.
    root.write(QStringLiteral("user"), "not a folder");
    // An empty user path falls back to the executable's folder in the same way.
    EXPECT_EQ(ui::ChooseProgramFolder(bin(), false, user()), bin());
    EXPECT_EQ(ui::ChooseProgramFolder(bin(), false, QString()), bin());
}

TEST_F(ProgramFolderTest, WritabilityIsTried)
{
    // A folder is writable, while a missing path and a plain file are not.
    EXPECT_TRUE(ui::IsWritableFolder(bin()));
    EXPECT_FALSE(ui::IsWritableFolder(root.file(QStringLiteral("missing"))));
    EXPECT_FALSE(ui::IsWritableFolder(root.file(QStringLiteral("bin/SKY.DAT"))));
    // Three data files plus the program make 4, so the probe removed whatever it wrote.
    EXPECT_EQ(QDir(bin()).entryList(QDir::Files).size(), 4) << "the probe leaves nothing behind";
}

TEST_F(ProgramFolderTest, OverridesNestAndGiveTheFolderWithoutTrailingSeparator)
{
    // While an inner override lives it wins, and the outer one applies again once it ends.
    const ui::ProgramFolderOverride outer(bin());
    {
        const ui::ProgramFolderOverride inner(user() + QStringLiteral("/"));
        EXPECT_EQ(ui::ProgramFolder(), user());
    }
    EXPECT_EQ(ui::ProgramFolder(), bin());
}

} // namespace
