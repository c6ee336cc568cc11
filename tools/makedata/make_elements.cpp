/*
 * Turns the text source of ELEMENTS.DAT into orbital element records. ReadElements maps one line's
 * fields onto a data::ElementsEntry and lets data::CheckElementsEntry accept or refuse it.
 * ReadElementsSource and MakeElements run it through the shared source-table reader and the record
 * encoder.
 */
#include "make_elements.h"

#include "data/elements_checks.h"
#include "data/elements_record.h"

namespace {

constexpr int NameWidth = 26;

QString ReadElements(const SourceLine& line, astro::OrbitalElements& elements)
{
    const QStringList& f = line.fields;
    // The fields list excludes the name, so 10 here means 11 on the line, and the message counts
    // the name too.
    if (f.size() != 10)
        return QStringLiteral("expected 11 comma-separated fields, found %1").arg(f.size() + 1);
    if (f[0] != QLatin1String("C") && f[0] != QLatin1String("M"))
        return QStringLiteral("the style must be C or M");
    const char style = f[0].at(0).toLatin1();
    // A comet with a mean anomaly is refused here, before the editor checks run.
    if (style == astro::CometStyle && !f[2].isEmpty())
        return QStringLiteral("a comet has no mean anomaly");

    data::ElementsEntry entry;
    entry.style = style;
    entry.name = line.name;
    entry.julianDate = f[1];
    entry.meanAnomaly = f[2];
    entry.argumentOfPerihelion = f[3];
    entry.ascendingNode = f[4];
    entry.inclination = f[5];
    entry.eccentricity = f[6];
    entry.distance = f[7];
    entry.absoluteMagnitude = f[8];
    entry.magnitudeConstant = f[9];
    const data::DateEntryRules julianDates{true, data::DateOrder::DayMonthYear, 2000};
    const auto check = data::CheckElementsEntry(entry, julianDates);
    if (!check.accepted())
        return check.refusals.front().message.simplified();
    elements = check.elements;
    return {};
}

} // namespace

SourceRecords<astro::OrbitalElements> ReadElementsSource(const QString& text)
{
    return ReadSourceRecords<astro::OrbitalElements>(text, NameWidth, ReadElements);
}

int MakeElements(const QString& sourcePath, const QString& targetPath)
{
    return MakeRecordFile(sourcePath, targetPath, ReadElementsSource, data::EncodeOrbitalElements);
}
