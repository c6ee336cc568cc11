#pragma once
// SITES.DAT in the program folder: look-up, listing and changes of the observing sites.
// The file is opened for each operation and closed at once.
#include "data/record_list.h"
#include "data/safe_file_write.h"
#include "data/site_record.h"

#include <QString>
#include <optional>

namespace data {

// The first site of that trimmed name whose values are usable. Nothing when the name is blank, no
// usable record matches, or the file is missing or unreadable; the caller keeps its current site.
std::optional<Site> FindSite(const QString& folder, const QString& name);
// Why FindSite finds nothing, in words for the user (missing file, damaged record ...); empty
// when it finds the record.
QString WhySiteNotFound(const QString& folder, const QString& name);

// The names of the non-deleted sites in file order with their record numbers, `selectName`
// selected (nothing when it is blank or absent), and the number of deleted records met.
RecordList FillSiteList(const QString& folder, const QString& selectName);

// Number of whole records, deleted ones included; a new site is written at this number plus one.
int SiteCount(const QString& folder);

// The record at that number as stored, for the editor to show; SiteValuesUsable tells whether its
// values can be trusted.
std::optional<Site> ReadSite(const QString& folder, int recordNumber);

// Writes the record at that number; one past the last record appends.
WriteResult WriteSite(const QString& folder, const Site& site, int recordNumber);

// Blanks the record's name in place; its values stay.
WriteResult DeleteSite(const QString& folder, int recordNumber);

// Rewrites SITES.DAT through SITES.TMP without its deleted records. Record numbers change.
WriteResult CompactSites(const QString& folder);

// After an import: keeps one site of each exact name (names differing only in letter case are
// different sites) and compacts the file when anything was dropped.
WriteResult RemoveDuplicateSites(const QString& folder);

} // namespace data
