/*
 * Lists and imports exchange files. Both ListExchangeFile and ReadExchangeFile skip the first
 * line, which is the header, and split every later line at commas. A START DATA line names the
 * section, and the line after it holds column captions that ReadExchangeFile maps to import field
 * codes. Data rows pass through the import's record parsers and are encoded into one pending batch
 * per target file; the batches are appended when a chosen list closes and again at the end, and
 * SaveObjectList writes each chosen list. Rows inside lists become list entries, while rows
 * outside lists, and site rows anywhere, count as chosen items.
 */
#include "astro/planet_tables.h"
#include "data/elements_file.h"
#include "data/elements_record.h"
#include "data/exchange/exchange_file.h"
#include "data/fixed_object_record.h"
#include "data/import/import_vocabulary.h"
#include "data/import/line_split.h"
#include "data/import/record_parsers.h"
#include "data/import/text_lines.h"
#include "data/lists_file.h"
#include "data/positions_file.h"
#include "data/record_file.h"
#include "data/site_record.h"
#include "data/sites_file.h"

#include <QFile>
#include <optional>

namespace data {

namespace {

// Section::None holds before the first START DATA and after a list opens or closes; a data row met
// in that state stops the import as an unrecognised layout.
enum class Section { None, Comet, MinorPlanet, Fixed, Site, Planet };

QStringList ExchangeFields(const TextLineReader& reader, const QByteArray& line)
{
    return SplitFields(reader.Decode(line), QLatin1Char(','), ExchangeFieldLimit);
}

// Section names are matched exactly and case-sensitively; any other name gives nothing, and the
// caller then stops with "File layout not recognised".
std::optional<Section> SectionOf(const QString& type)
{
    if (type == QLatin1String("COMET"))
        return Section::Comet;
    if (type == QLatin1String("MINOR_PLANET"))
        return Section::MinorPlanet;
    if (type == QLatin1String("FIXED"))
        return Section::Fixed;
    if (type == QLatin1String("SITE"))
        return Section::Site;
    if (type == QLatin1String("PLANET"))
        return Section::Planet;
    return std::nullopt;
}

// The reading conventions of a section: one-field dates, right ascensions and declinations as the
// writer writes them.
ImportFormat SectionFormat(Section section)
{
    // Minor-planet sections start from the "M" defaults and every other section from the "C"
    // defaults. The templates then match what the writer produces, such as dates like
    // "20070410.25".
    ImportFormat format = DefaultImportFormat(section == Section::MinorPlanet ? QStringLiteral("M") : QStringLiteral("C"));
    format.separator = QStringLiteral("comma");
    format.dateTemplate = QStringLiteral("yyyymmdd.0000");
    format.raTemplate = QStringLiteral("hh  mm  ss");
    format.decTemplate = QStringLiteral("-dd  mm  ss");
    return format;
}

// One file's records to append, written in one rewrite when the reading ends.
struct PendingRecords {
    // The format is held by reference, so the format object must outlive the batch.
    const RecordFormat& file;
    std::vector<QByteArray> records;
    bool Flush(const QString& folder)
    {
        // An empty batch counts as success and touches no file.
        if (records.empty())
            return true;
        const bool ok = RecordFile(folder, file).Append(records).ok;
        // The batch is cleared even when Append fails, so a later flush never appends the same
        // records twice.
        records.clear();
        return ok;
    }
};

QString SummaryText(int chosenItems, int dataLines, const QString& path)
{
    // For example, 1 gives "1 selected record  imported" and 3 gives "3 selected records
    // imported"; the doubled space is part of the text.
    QString text = QString::number(chosenItems) +
        (chosenItems >= 2 ? QStringLiteral(" selected records  imported") : QStringLiteral(" selected record  imported"));
    // Data lines outnumber chosen items when lists are imported, because a list counts once while
    // each of its rows counts as a line. For example, one list of 4 fixed objects gives 1 item, so
    // the text adds "( 4 data lines )".
    if (chosenItems < dataLines)
        text += QStringLiteral("\n( %1 data lines )\n").arg(dataLines);
    else
        text += QStringLiteral("\n\n");
    return text + QStringLiteral("from ") + path;
}

} // namespace

bool IsExchangeFileName(const QString& name)
{
    // Only a lower-case ".ncx" ending qualifies, so "Export.NCX" is not read as an exchange file.
    return name.trimmed().endsWith(QLatin1String(".ncx"), Qt::CaseSensitive);
}

void RemoveImportedDuplicates(const QString& folder, const ExchangeImport& outcome)
{
    // Each removal runs only on a file that received records, in the order positions, elements,
    // sites.
    if (outcome.positionsWritten)
        RemoveDuplicateFixedObjects(folder);
    if (outcome.elementsWritten)
        RemoveDuplicateMovingObjects(folder);
    if (outcome.sitesWritten)
        RemoveDuplicateSites(folder);
}

ExchangeListing ListExchangeFile(const QString& path)
{
    ExchangeListing listing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        listing.failure = QStringLiteral("Could not open data file");
        return listing;
    }
    TextLineReader reader(file);
    int lineNumber = 0;
    // captionNext makes the line after START DATA, which holds the column captions, be passed over
    // instead of listed as a record.
    bool captionNext = false;
    bool inList = false;
    while (const auto line = reader.Next()) {
        ++lineNumber;
        if (lineNumber == 1) {
            // Double quotes are removed anywhere in the header, and the result is then trimmed.
            listing.header = reader.Decode(*line).remove(QLatin1Char('"')).trimmed();
            continue;
        }
        const QStringList fields = ExchangeFields(reader, *line);
        const QString first = fields.value(0).trimmed();
        if (captionNext) {
            captionNext = false;
        } else if (first == QLatin1String("START DATA")) {
            captionNext = true;
        } else if (first == QLatin1String("START LIST")) {
            // The list name is cut to ListNameWidth and trimmed again, exactly as ReadExchangeFile
            // does, so the name shown here is the one that import matches against the chosen
            // names.
            listing.records.push_back({fields.value(1).trimmed().left(ListNameWidth).trimmed(), lineNumber});
            inList = true;
        } else if (first == QLatin1String("END LIST")) {
            inList = false;
        } else if (!inList && first != QLatin1String("END FILE") && !first.isEmpty()) {
            listing.records.push_back({first, lineNumber});
        }
    }
    // Records gathered before a read error are returned together with the failure text.
    if (reader.failed())
        listing.failure = QStringLiteral("Error reading data file");
    return listing;
}

ExchangeImport ReadExchangeFile(const QString& folder, const std::set<QString>& chosenNames, const QString& path,
                                const ExchangeRefusal& refused)
{
    ExchangeImport outcome;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.failure = QStringLiteral("Could not open file");
        return outcome;
    }
    // There is one pending batch per target file. flushAll notes which batches held records before
    // it appends them, so RemoveImportedDuplicates learns which files to clean even if an append
    // fails.
    PendingRecords positions{FixedObjectLayout().format, {}};
    PendingRecords elements{ElementsLayout().format, {}};
    PendingRecords sites{SitesFormat(), {}};
    const auto flushAll = [&] {
        outcome.positionsWritten = outcome.positionsWritten || !positions.records.empty();
        outcome.elementsWritten = outcome.elementsWritten || !elements.records.empty();
        outcome.sitesWritten = outcome.sitesWritten || !sites.records.empty();
        // The && chain stops at the first batch that fails; batches after it keep their records
        // until the next flushAll.
        return positions.Flush(folder) && elements.Flush(folder) && sites.Flush(folder);
    };

    TextLineReader reader(file);
    Section section = Section::None;
    ImportFormat format;
    // The column map stays zero-initialised until the first caption line maps it.
    ColumnMap columns{};
    bool captionNext = false;
    std::optional<ObjectList> list; // open between START LIST and END LIST
    bool listChosen = false;
    int lineNumber = 0;
    while (const auto line = reader.Next()) {
        // The header line carries no data and is skipped.
        if (++lineNumber == 1)
            continue;
        const QStringList fields = ExchangeFields(reader, *line);
        const QString first = fields.value(0).trimmed();
        if (captionNext) {
            captionNext = false;
            // Each caption is turned into a field code by FieldCodeOf, so the columns may come in
            // any order that the import vocabulary recognises.
            for (int column = 0; column < FormatColumns; ++column)
                format.columnCodes[static_cast<std::size_t>(column)] = FieldCodeOf(fields.value(column));
            columns = MapColumns(format);
            // If no caption is a known field name, every column stays unset, and the import stops.
            const bool anyMapped = std::any_of(columns.begin(), columns.end(), [](int c) { return c != UnsetColumn; });
            if (!anyMapped) {
                outcome.failure = QStringLiteral("File layout not recognised");
                break;
            }
            continue;
        }
        if (first == QLatin1String("START DATA")) {
            const auto next = SectionOf(fields.value(1).trimmed());
            if (!next) {
                outcome.failure = QStringLiteral("File layout not recognised");
                break;
            }
            section = *next;
            // The format is rebuilt from the section's defaults, and the caption line that follows
            // sets its column codes.
            format = SectionFormat(section);
            captionNext = true;
            continue;
        }
        if (first == QLatin1String("START LIST")) {
            list = ObjectList{fields.value(1).trimmed().left(ListNameWidth).trimmed(), {}};
            // A list is chosen by its trimmed, cut name; every row inside a chosen list is then
            // taken whether or not its own name was chosen.
            listChosen = chosenNames.count(list->name) > 0;
            // Rows in a list must open their own START DATA section; until one does, a data row is
            // refused as an unrecognised layout.
            section = Section::None;
            continue;
        }
        if (first == QLatin1String("END LIST")) {
            if (list && listChosen) {
                // Pending records are appended before the list is saved, so the files already hold
                // the list's records when the list is written.
                if (!flushAll() || !SaveObjectList(folder, *list).ok) {
                    outcome.failure = QStringLiteral("Import file error");
                    break;
                }
                // A chosen list counts as one item however many rows it holds.
                ++outcome.chosenItems;
            }
            list.reset();
            section = Section::None;
            continue;
        }
        // END FILE and blank lines are skipped wherever they appear, and reading goes on to the
        // physical end of the file.
        if (first == QLatin1String("END FILE") || (first.isEmpty() && reader.Decode(*line).trimmed().isEmpty()))
            continue;
        if (section == Section::None) {
            outcome.failure = QStringLiteral("File layout not recognised");
            break;
        }
        // Inside a list, the list's choice decides; outside a list, the row's trimmed first field
        // must be among the chosen names.
        const bool chosen = list ? listChosen : chosenNames.count(first) > 0;
        const ImportFields row = MakeImportFields(fields, columns);
        if (section == Section::Planet) {
            // Planet rows write no record. They are kept only in a chosen list, and only when the
            // engine recognises the name.
            if (list && listChosen && astro::PlanetFromName(first.toStdString())) {
                list->entries.push_back({QStringLiteral("P"), first});
                ++outcome.dataLines;
            }
            continue;
        }
        QString refusal;
        std::optional<QByteArray> record;
        QString name;
        if (section == Section::Site) {
            const auto parsed = ParseSiteRecord(row);
            refusal = parsed.refusal;
            if (parsed.record) {
                record = EncodeSite(*parsed.record);
                name = parsed.record->name;
            }
        } else if (section == Section::Fixed) {
            const auto parsed = ParseFixedRecord(row, format);
            refusal = parsed.refusal;
            if (parsed.record) {
                record = EncodeFixedObject(*parsed.record);
                name = parsed.record->name;
            }
        } else {
            const char style = section == Section::MinorPlanet ? astro::MinorPlanetStyle : astro::CometStyle;
            const auto parsed = ParseElementsRecord(row, format, style);
            refusal = parsed.refusal;
            if (parsed.record) {
                record = EncodeOrbitalElements(*parsed.record);
                name = QString::fromStdString(parsed.record->name);
            }
        }
        // A row that fails to parse is reported through the callback whether or not it was chosen,
        // since the choice is tested afterwards. A false answer cancels the import, but records
        // already pending are still appended at the end.
        if (!record) {
            if (refused && !refused(refusal)) {
                outcome.cancelled = true;
                break;
            }
            continue;
        }
        if (!chosen)
            continue;
        // Sites go to the sites batch, fixed objects to the positions batch, and comets and minor
        // planets to the elements batch.
        PendingRecords& target = section == Section::Site ? sites : section == Section::Fixed ? positions : elements;
        target.records.push_back(*record);
        ++outcome.dataLines;
        // Sites inside a list are imported but are not added as list entries; they count as chosen
        // items instead.
        if (list && section != Section::Site)
            list->entries.push_back({section == Section::Fixed ? QStringLiteral("F") : QStringLiteral("M"), name});
        else
            ++outcome.chosenItems;
    }
    // This also runs after a break, so records parsed before a failure or a cancel are still
    // appended, and the first failure text is kept.
    if (!flushAll() && outcome.failure.isEmpty())
        outcome.failure = QStringLiteral("Import file error");
    if (reader.failed() && outcome.failure.isEmpty())
        outcome.failure = QStringLiteral("Import file error");
    // No summary is produced after a failure or a cancel.
    if (outcome.failure.isEmpty() && !outcome.cancelled)
        outcome.summary = SummaryText(outcome.chosenItems, outcome.dataLines, path);
    return outcome;
}

} // namespace data
