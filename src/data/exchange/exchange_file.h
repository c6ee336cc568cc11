#pragma once
// The exchange file (*.ncx): sites, fixed objects, moving objects and object lists carried from one
// installation to another as comma-separated text. Its column captions are the field names of the
// import vocabulary, so that reading it goes through the import's own column mapping and parsers.
#include "data/record_list.h"
#include "data/safe_file_write.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <vector>

namespace data {

inline const QString DefaultExchangeFileName = QStringLiteral("Export.ncx");

// Whether a file is read as an exchange file: its trimmed name ends in ".ncx", in lower case.
bool IsExchangeFileName(const QString& name);

// What to export: names with their record numbers (sites, fixed and moving objects) and list names.
// Each group is written in the order given; the export dialog passes its selection sorted by name.
struct ExchangeSelection {
    std::vector<NamedRecord> sites;
    std::vector<NamedRecord> fixedObjects;
    std::vector<NamedRecord> movingObjects;
    QStringList lists;
};

// The file's text: the header line, then the SITE, FIXED, COMET and MINOR_PLANET sections of the
// chosen records, then each list framed by START LIST and END LIST, then END FILE. A section or list
// without a record is not written.
QByteArray ExchangeFileContents(const QString& folder, const ExchangeSelection& selection, const QString& header);

// WriteExchangeFile: writes the file through a temporary file beside it and a rename, so that an
// existing file is never overwritten in place (the dialog has asked before).
WriteResult WriteExchangeFile(const QString& folder, const ExchangeSelection& selection, const QString& path,
                              const QString& header);

// The date text of an exchange file: "20070410." for 2454200.5, "20070410.25" for 2454200.75.
QString ExchangeDateText(double julianDay);

// What the import dialog lists for an exchange file.
struct ExchangeListing {
    QString header; // the first line without its double quotes, trimmed
    std::vector<NamedRecord> records; // list names and the names of records outside lists, with line numbers
    QString failure; // "Could not open data file" or "Error reading data file"
};
ExchangeListing ListExchangeFile(const QString& path);

struct ExchangeImport {
    int chosenItems = 0;
    int dataLines = 0;
    QString summary; // shown when the import reached the end of the file
    QString failure; // "Could not open file", "File layout not recognised" or "Import file error"
    bool cancelled = false;
    bool positionsWritten = false, elementsWritten = false, sitesWritten = false;
};

// Shows a parser's refusal with OK and Cancel; returns false for Cancel.
using ExchangeRefusal = std::function<bool(const QString& message)>;

// ReadExchangeFile: imports the records and lists whose names are chosen into the folder's files.
// Only chosen lists are written to LIST.DAT, so an unchosen list never replaces a local one.
ExchangeImport ReadExchangeFile(const QString& folder, const std::set<QString>& chosenNames, const QString& path,
                                const ExchangeRefusal& refused);

// After an exchange import: the duplicate removal of POSITION.DAT, ELEMENTS.DAT and SITES.DAT, in
// that order, on each file that received records.
void RemoveImportedDuplicates(const QString& folder, const ExchangeImport& outcome);

} // namespace data
