#pragma once
// The lines of a text file to import, read in blocks so that a file of a million lines never sits
// in memory whole. Lines may end with CR LF, LF or a lone CR (Windows, Unix and old Mac files
// alike); a UTF-8 byte-order mark at the start is dropped and makes the lines UTF-8, otherwise
// they are Windows-1252 text.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

namespace data {

class TextLineReader {
public:
    explicit TextLineReader(QIODevice& device);

    // The next line without its line end; nothing at the end of the file or after a read error.
    std::optional<QByteArray> Next();
    // The text of a line in the file's encoding.
    QString Decode(const QByteArray& line) const;

    bool failed() const { return failed_; }
    qint64 bytesRead() const { return consumed_; }
    bool isUtf8() const { return utf8_; }

private:
    bool Fill();

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype start_ = 0;
    qint64 consumed_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    bool started_ = false;
    bool utf8_ = false;
};

} // namespace data
