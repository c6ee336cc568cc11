#pragma once
// The program's files hold text in the Windows-1252 ("ANSI") code page. This is our own small
// codec, so that files read and write the same bytes on every system and in every locale.
#include <QByteArray>
#include <QString>

namespace data {

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined map to the C1 control
// characters of the same value, so that every byte survives a round trip.
QString FromAnsi(const QByteArray& bytes);

// Encodes text as Windows-1252. Characters the code page cannot hold become '?'.
QByteArray ToAnsi(const QString& text);

} // namespace data
