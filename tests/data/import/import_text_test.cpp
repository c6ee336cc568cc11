// Cutting lines into fields, templates, numbers and the MPC packed forms.
#include "data/import/import_text.h"
#include "data/import/line_split.h"
#include "data/import/mpc_packed.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitFields, CutsAtTheSeparatorDroppingQuotesAndLeadingSpaces)
{
    struct Case {
        const char* line;
        char separator;
        int count;
        QStringList expected;
    };
    // A run of blanks counts as one separator. Missing fields come back empty, quotes are dropped
    // without protecting separators inside them, leading spaces are trimmed (trailing ones are
    // kept), and fields past the count are discarded.
    const Case cases[] = {
        {"a b  c", ' ', 3, {"a", "b", "c"}},
        {"a     b c", ' ', 3, {"a", "b", "c"}}, // a run of blanks is one separator
        {"  a b", ' ', 3, {"a", "b", ""}},      // fields beyond the end are empty
        {"\"M 31\", 00 42 44 ,x", ',', 3, {"M 31", "00 42 44 ", "x"}},
        {"\"Alpha, the first\",5", ',', 3, {"Alpha", "the first", "5"}}, // quotes protect nothing
        {"NGC0224;G;;x", ';', 4, {"NGC0224", "G", "", "x"}},
        {"a\tb", '\t', 2, {"a", "b"}},
        {"12:30:45", ':', 3, {"12", "30", "45"}},
        {"a,b,c,d", ',', 2, {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data::SplitFields(QString::fromLatin1(c.line), QLatin1Char(c.separator), c.count), c.expected) << c.line;
}

TEST(SplitColumns, TakesEachFieldUpToTheNextStartByte)
{
    // Start bytes count from 1. Each field runs up to the byte before the next start, so with
    // starts 1, 4 and 9 the fields are "abc" and "defgh". The END column, counted in 4, is always
    // empty.
    std::array<int, data::FormatColumns> starts{};
    starts[0] = 1;
    starts[1] = 4;
    starts[2] = 9;
    starts[3] = 12; // END
    EXPECT_EQ(data::SplitColumns(QStringLiteral("abcdefghijklmn"), starts, 4),
              (QStringList{"abc", "defgh", "ijk", ""}));
    // A line shorter than the layout gives what is there: "abcde" yields "abc", "de" and an empty
    // third field.
    EXPECT_EQ(data::SplitColumns(QStringLiteral("abcde"), starts, 3), (QStringList{"abc", "de", ""}));
    starts[1] = 1; // a start byte out of sequence gives an empty field, never a negative length
    EXPECT_EQ(data::SplitColumns(QStringLiteral("abcdefghijk"), starts, 2), (QStringList{"", "abcdefgh"}));
}

TEST(ExtractByTemplate, ReadsThePositionsOfALetter)
{
    struct Case {
        const char* pattern;
        const char* value;
        char letter;
        const char* expected;
    };
    // The result is the value's characters at the positions where the template has the letter. A
    // leading '-' is read with the degrees, keeping "+" or "-". '0' marks fraction digits, so
    // "20070410.25" gives "25" for '0'.
    const Case cases[] = {
        {"hh mm.0", "05 34.5", 'h', "05"},
        {"hh mm.0", "05 34.5", 'm', "34"},
        {"hh mm.0", "05 34.5", '0', "5"},
        {"-dd mm ss", "-05 23 12", 'd', "-05"},
        {"-dd mm ss", "+05 23 12", 'd', "+05"},
        {"-dd mm ss", "-05 23 12", 's', "12"},
        {"yyyymmdd.0000", "20070410.25", 'y', "2007"},
        {"yyyymmdd.0000", "20070410.25", '0', "25"},
        {"yyyymmdd.0000", "20070410.", '0', ""},
        {"hh:mm:ss.00", "00:08:27.05", 's', "27"},
        {"hhmmss.0", "0008", 's', ""},     // stops at the end of the value
        {"hhmmss.0", "000827.1", 'd', ""}, // a letter the template lacks
        {"HHmm", "0530", 'h', ""},         // templates are case-sensitive
    };
    for (const Case& c : cases)
        EXPECT_EQ(data::ExtractByTemplate(QString::fromLatin1(c.pattern), QString::fromLatin1(c.value),
                                          QLatin1Char(c.letter)),
                  QString::fromLatin1(c.expected))
            << c.pattern << " " << c.value << " " << c.letter;
}

TEST(ImportNumbers, ReadTheSameInEveryLocale)
{
    // A comma becomes the decimal point only when the comma is the given point and the text holds
    // no period. So "1,234.5" and, with '.', "12,5" stay unchanged.
    EXPECT_EQ(data::NormaliseDecimal(QStringLiteral("12,5"), QLatin1Char(',')), QStringLiteral("12.5"));
    EXPECT_EQ(data::NormaliseDecimal(QStringLiteral("12,5"), QLatin1Char('.')), QStringLiteral("12,5"));
    EXPECT_EQ(data::NormaliseDecimal(QStringLiteral("1,234.5"), QLatin1Char(',')), QStringLiteral("1,234.5"));
    EXPECT_EQ(data::NormaliseDecimal(QStringLiteral("125"), QLatin1Char(',')), QStringLiteral("125"));
    // The tests run with a period as the locale's decimal point: a comma never becomes 125.
    EXPECT_EQ(data::ParseImportNumber(QStringLiteral(" 12.5 ")), 12.5);
    EXPECT_EQ(data::ParseImportNumber(QStringLiteral("-0.0790273")), -0.0790273);
    EXPECT_EQ(data::ParseImportNumber(QStringLiteral("+27")), 27);
    EXPECT_FALSE(data::ParseImportNumber(QStringLiteral("12,5")));
    EXPECT_FALSE(data::ParseImportNumber(QStringLiteral("1,234.5")));
    EXPECT_FALSE(data::ParseImportNumber(QStringLiteral("1e999")));
    EXPECT_FALSE(data::ParseImportNumber(QStringLiteral("nan")));
    EXPECT_FALSE(data::ParseImportNumber(QString()));
}

TEST(MpcPacked, DatesUnpack)
{
    struct Case {
        const char* packed;
        astro::CalendarDate date;
    };
    // The forms are a century letter, a two-digit year, then a month and day letter: "K07A1" is
    // 2007-10-01, and 'V' gives day 31.
    const Case cases[] = {
        {"K07A1", {2007, 10, 1}}, {"J9911", {1999, 1, 1}}, {"K205V", {2020, 5, 31}},
        {"K243V", {2024, 3, 31}}, {"I89CU", {1889, 12, 30}},
    };
    for (const Case& c : cases) {
        const auto date = data::UnpackMpcDate(QString::fromLatin1(c.packed));
        ASSERT_TRUE(date) << c.packed;
        EXPECT_EQ(*date, c.date) << c.packed;
    }
    // In order, the refusals are: month D, day 0, day W, February 31, a lowercase month, too
    // short, too long, and a non-digit year.
    for (const char* bad : {"K07D1", "K0720", "K072W", "K072V" /* February 31 */, "K07a1", "K07A", "7K07A1", "Kx7A1"})
        EXPECT_FALSE(data::UnpackMpcDate(QString::fromLatin1(bad))) << bad;
}

TEST(MpcPacked, DesignationsUnpack)
{
    struct Case {
        const char* packed;
        const char* readable;
    };
    // Cases cover a plain number, a number with a letter prefix, a provisional designation, a
    // cycle count packed into two characters, comet and fragment forms, a numbered periodic comet,
    // and an unpacked name left as it is.
    const Case cases[] = {
        {"00001", "(1)"},      {"A0001", "(100001)"},   {"J95X00A", "1995 XA"}, {"K07Tc3A", "2007 TA383"},
        {"CJ95O010", "C/1995 O1"}, {"DJ93F02b", "D/1993 F2-B"}, {"0001P", "1P"}, {"Ceres", "Ceres"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data::UnpackMpcDesignation(QString::fromLatin1(c.packed)), QString::fromLatin1(c.readable)) << c.packed;
}

} // namespace
