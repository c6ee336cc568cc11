/*
 * Reads a text file line by line in blocks of one megabyte and hands out raw byte lines without
 * their CR, LF or CR LF ending. consumed_ counts the bytes handed out, endings included. Fill
 * drops the bytes already returned before it appends a block. If the first block opens with the
 * three bytes checked there, they are skipped and Decode reads every line as UTF-8; otherwise
 * lines go through FromAnsi.
 */
#include "data/import/text_lines.h"

#include "data/ansi_text.h"

namespace data {

namespace {

constexpr qint64 BlockSize = 1 << 20;

} // namespace

TextLineReader::TextLineReader(QIODevice& device) : device_(device) {}

bool TextLineReader::Fill()
{
    if (atEnd_)
        return false;
    buffer_.remove(0, start_);
    start_ = 0;
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + BlockSize);
    const qint64 read = device_.read(buffer_.data() + kept, BlockSize);
    buffer_.resize(kept + (read > 0 ? read : 0));
    // A read error ends input like end of file, but Next then returns nothing, even for a partial
    // line left in the buffer.
    if (read < 0)
        failed_ = true;
    if (read <= 0) {
        atEnd_ = true;
        return false;
    }
    if (!started_) {
        started_ = true;
        if (buffer_.startsWith("\xEF\xBB\xBF")) {
            utf8_ = true;
            start_ = 3;
            consumed_ = 3;
        }
    }
    return true;
}

std::optional<QByteArray> TextLineReader::Next()
{
    for (;;) {
        const char* data = buffer_.constData();
        const qsizetype size = buffer_.size();
        qsizetype end = start_;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        // A CR at the end of the block may be the first half of a CR LF: read on before deciding.
        const bool complete = end < size && (data[end] == '\n' || end + 1 < size || atEnd_);
        if (complete) {
            QByteArray line(data + start_, end - start_);
            qsizetype next = end + 1;
            if (data[end] == '\r' && next < size && data[next] == '\n')
                ++next;
            consumed_ += next - start_;
            start_ = next;
            return line;
        }
        if (!Fill()) {
            if (failed_ || start_ >= buffer_.size())
                return std::nullopt;
            // Now that atEnd_ is set, the next scan treats the trailing CR as a complete line end.
            if (buffer_.indexOf('\r', start_) >= 0)
                continue; // a lone CR at the very end: scan again now that the end is known
            QByteArray line = buffer_.mid(start_);
            consumed_ += line.size();
            start_ = buffer_.size();
            return line;
        }
    }
}

QString TextLineReader::Decode(const QByteArray& line) const
{
    return utf8_ ? QString::fromUtf8(line) : FromAnsi(line);
}

} // namespace data
