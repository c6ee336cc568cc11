#pragma once
// The program folder: where the settings and every data file live.
#include <QString>

namespace ui {

// The executable's folder, without a trailing separator, when the program may write there;
// otherwise a per-user folder (the platform's application data folder), which is created when
// missing and given every shipped file that it does not hold yet. Decided once per run. While a
// ProgramFolderOverride exists, its folder is returned instead.
QString ProgramFolder();

// The decision behind ProgramFolder, for any pair of folders: `executableFolder` when
// `executableFolderWritable`, else `userFolder` after SeedProgramFolder from the shipped files of
// `executableFolder`. When the user folder cannot be created either, the shipped files' folder,
// read only: never the current directory, which the user did not choose. Returns the folder
// without a trailing separator.
QString ChooseProgramFolder(const QString& executableFolder, bool executableFolderWritable,
                            const QString& userFolder);

// Copies every shipped file (a plain file that is not a program) of `shippedFolder` into
// `userFolder` unless a file of that name is already there: files the user has changed are
// never overwritten. The copies are readable and writable by their owner whatever the shipped
// files' permissions. Returns the number of files copied.
int SeedProgramFolder(const QString& shippedFolder, const QString& userFolder);

// Whether the program may create files in `folder` (tried, not guessed from permissions).
bool IsWritableFolder(const QString& folder);

// Makes ProgramFolder() return `folder` while it exists (tests use a temporary folder).
class ProgramFolderOverride {
public:
    explicit ProgramFolderOverride(const QString& folder);
    ~ProgramFolderOverride();
    ProgramFolderOverride(const ProgramFolderOverride&) = delete;
    ProgramFolderOverride& operator=(const ProgramFolderOverride&) = delete;

    const QString& Folder() const { return folder_; }

private:
    QString folder_;
    ProgramFolderOverride* previous_;
};

} // namespace ui
