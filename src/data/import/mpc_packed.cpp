/*
 * Unpacks the compact dates and designations of MPC one-line orbit files. PackedDigit reads one
 * packed character as a number from 0 to 61, and PackedYear reads a century letter with two year
 * digits. UnpackMpcDate combines them and checks the date by a calendar round trip.
 * UnpackMpcDesignation tries the numbered minor-planet form, then the numbered comet form, then
 * the provisional minor-planet or comet form, and returns the trimmed text when none fits.
 */
#include "data/import/mpc_packed.h"

namespace data {

namespace {

// "1" to "9" are 1 to 9, "A" to "Z" 10 to 35 and "a" to "z" 36 to 61: the digits of MPC's packing.
int PackedDigit(QChar character)
{
    const char c = character.toLatin1();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 36;
    return -1;
}

bool AllDigits(const QString& text)
{
    for (const QChar character : text) {
        if (!character.isDigit())
            return false;
    }
    return !text.isEmpty();
}

std::optional<int> PackedYear(const QString& packed)
{
    // Centuries count from 'K' = 2000: 'J' gives -1, so "J95" is 2000 - 100 + 95 = 1995.
    const int century = packed.at(0).toLatin1() - 'K';
    if (packed.at(0) < QLatin1Char('A') || packed.at(0) > QLatin1Char('Z') || !AllDigits(packed.mid(1, 2)))
        return std::nullopt;
    return 2000 + 100 * century + packed.mid(1, 2).toInt();
}

// "J95X00A": year, half-month letter, cycle count packed in two characters, second letter.
QString UnpackProvisional(const QString& packed, int year)
{
    // For "J95X00A" the cycle is 0, so no number is appended and the result is "1995 XA".
    const int cycle = PackedDigit(packed.at(4)) * 10 + PackedDigit(packed.at(5));
    QString text = QStringLiteral("%1 %2%3").arg(year).arg(packed.at(3)).arg(packed.at(6));
    if (cycle > 0)
        text += QString::number(cycle);
    return text;
}

} // namespace

std::optional<astro::CalendarDate> UnpackMpcDate(const QString& packed)
{
    const QString text = packed.trimmed();
    if (text.size() != 5)
        return std::nullopt;
    const auto year = PackedYear(text);
    const int month = PackedDigit(text.at(3));
    const int day = PackedDigit(text.at(4));
    // Lower-case letters would give values above 35; refusing them keeps month and day to digits
    // and upper-case letters.
    if (!year || month < 1 || month > 12 || day < 1 || day > 31 || text.at(3).isLower() || text.at(4).isLower())
        return std::nullopt;
    const astro::CalendarDate date{*year, month, day};
    if (astro::JulianToDate(astro::DateToJulian(date)) != date)
        return std::nullopt;
    return date;
}

QString UnpackMpcDesignation(const QString& packed)
{
    const QString text = packed.trimmed();
    if (text.size() == 5 && AllDigits(text.mid(1)) && PackedDigit(text.at(0)) >= 0) {
        // "A0001" gives 10 * 10000 + 1 = 100001, and "00001" gives 1; zero is refused.
        const int number = PackedDigit(text.at(0)) * 10000 + text.mid(1).toInt();
        if (number > 0)
            return QStringLiteral("(%1)").arg(number);
    }
    if (text.size() == 5 && AllDigits(text.left(4)) && QStringLiteral("PCDXAI").contains(text.at(4)))
        return QStringLiteral("%1%2").arg(text.left(4).toInt()).arg(text.at(4));
    const bool comet = text.size() == 8 && QStringLiteral("PCDXAI").contains(text.at(0));
    const QString provisional = comet ? text.mid(1) : text;
    const QChar last = provisional.size() == 7 ? provisional.at(6) : QChar();
    // A comet's last character is '0' when there is no fragment, or a lower-case fragment letter;
    // a minor planet's last character is an upper-case letter.
    const bool lastFits = comet ? (last == QLatin1Char('0') || last.isLower()) : last.isUpper();
    if (provisional.size() == 7 && provisional.at(3).isUpper() && lastFits && PackedDigit(provisional.at(4)) >= 0
        && provisional.at(5).isDigit()) {
        if (const auto year = PackedYear(provisional)) {
            if (!comet)
                return UnpackProvisional(provisional, *year);
            const int order = PackedDigit(provisional.at(4)) * 10 + provisional.at(5).digitValue();
            // "CJ95O010" gives order 0 * 10 + 1 = 1 and last '0', which makes "C/1995 O1".
            QString name = QStringLiteral("%1/%2 %3%4").arg(text.at(0)).arg(*year).arg(provisional.at(3)).arg(order);
            if (last != QLatin1Char('0'))
                name += QLatin1Char('-') + last.toUpper();
            return name;
        }
    }
    return text;
}

} // namespace data
