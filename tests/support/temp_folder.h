#pragma once
// A fresh temporary folder per test, removed with its contents afterwards.
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TempFolder {
public:
    TempFolder();
    QString path() const { return dir_.path(); }
    // Full path of a file inside the folder.
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Writes raw bytes to a file inside the folder and returns its full path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

} // namespace testsupport
