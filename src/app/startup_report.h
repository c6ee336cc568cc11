#pragma once
// What the start-up could not use and what it did instead, told in one message once the window is
// up. Nothing is rewritten because of it: the files stay as they are for the user to mend.
#include <QString>
#include <QStringList>

namespace app {

class StartupReport {
public:
    // One line: what could not be used and why, then what the window does instead.
    void Add(const QString& problem, const QString& instead);
    bool IsEmpty() const { return lines_.isEmpty(); }
    // The message: a heading and one line a problem, in the order they were met.
    QString Text() const;

private:
    QStringList lines_;
};

// The program folder's problem, for the report: empty when the program may write there.
QString ProgramFolderProblem(const QString& programFolder);

} // namespace app
