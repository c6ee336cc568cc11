// Any text typed into the boxes of the site, fixed-object, moving-object, meteor-stream and mask
// editors (one line a box; the first byte picks the editor): a record the editor's checks accept,
// once written and read back, is one the file's look-up uses.
#include "data/altitude_mask_checks.h"
#include "data/elements_checks.h"
#include "data/elements_record.h"
#include "data/fixed_object_checks.h"
#include "data/meteor_stream_checks.h"
#include "data/meteor_stream_record.h"
#include "data/site_checks.h"
#include "data/site_record.h"
#include "data/typed_number.h"
#include "fuzz_support.h"

namespace {

// Aborting turns any record the editor accepted but the look-up would refuse into a crash the
// fuzzer keeps as a finding.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckSite(const QStringList& box)
{
    // QStringList::value gives an empty string past the end, so an input with fewer lines than
    // boxes leaves the later boxes blank instead of reading out of range.
    const data::SiteEntryCheck check = data::CheckSiteEntry({box.value(0), box.value(1), box.value(2), box.value(3)});
    // The write and read-back catch values that pass the editor's check but change or leave the
    // usable range once packed into the record.
    if (check.accepted())
        Require(data::SiteValuesUsable(data::DecodeSite(data::EncodeSite(check.site))));
}

void CheckFixed(const QStringList& box)
{
    const data::FixedObjectEntryCheck check = data::CheckFixedObjectEntry(
        {box.value(0), box.value(1), box.value(2), box.value(3), box.value(4), box.value(5), box.value(6),
         box.value(7), box.value(8)});
    if (check.accepted())
        Require(data::FixedObjectUsable(data::DecodeFixedObject(data::EncodeFixedObject(check.object))));
}

void CheckElements(const QStringList& box, bool julianDates)
{
    data::ElementsEntry entry;
    // Only a first box starting with 'M' picks minor-planet style; any other text, including an
    // empty box, gives comet style.
    entry.style = box.value(0).startsWith(QLatin1Char('M')) ? astro::MinorPlanetStyle : astro::CometStyle;
    entry.name = box.value(1);
    entry.julianDate = box.value(2);
    // Box 2 is both the Julian box and the first calendar box, so the same text reaches whichever
    // reader the julianDates flag selects.
    entry.date = {box.value(2), box.value(3), box.value(4)};
    entry.meanAnomaly = box.value(5);
    entry.argumentOfPerihelion = box.value(6);
    entry.ascendingNode = box.value(7);
    entry.inclination = box.value(8);
    entry.eccentricity = box.value(9);
    entry.distance = box.value(10);
    entry.absoluteMagnitude = box.value(11);
    entry.magnitudeConstant = box.value(12);
    const data::ElementsEntryCheck check =
        data::CheckElementsEntry(entry, {julianDates, data::DateOrder::DayMonthYear, 2026});
    if (check.accepted())
        Require(data::ElementsValuesUsable(data::DecodeOrbitalElements(data::EncodeOrbitalElements(check.elements))));
}

void CheckMeteor(const QStringList& box)
{
    const data::MeteorStreamEntryCheck check = data::CheckMeteorStreamEntry(
        {box.value(0), box.value(1), box.value(2), box.value(3), box.value(4), box.value(5), box.value(6),
         box.value(7), box.value(8), box.value(9), box.value(10), box.value(11), box.value(12), box.value(13)});
    if (check.accepted())
        Require(data::MeteorStreamUsable(data::DecodeMeteorStream(data::EncodeMeteorStream(check.stream))));
}

// The mask editor keeps a level only when its box is accepted; the levels as a whole are then checked.
void CheckMask(const QStringList& box)
{
    data::AltitudeMask mask = data::ClearedMask(QStringLiteral("Mask"));
    // Each level box is kept only when CheckTypedLevel returns no message, which is why the parsed
    // number can be dereferenced; it is then rounded by lround, so "12.5" becomes 13, and a
    // refused box keeps the value ClearedMask gave it.
    for (int i = 0; i < data::MaskLevelCount; ++i)
        if (data::CheckTypedLevel(box.value(i)).isEmpty())
            mask.levels[i] = static_cast<std::int16_t>(std::lround(*data::ParseTypedNumber(box.value(i))));
    // The per-box checks pass levels one at a time, so the mask is written only when its levels
    // also pass together.
    if (data::CheckMaskLevels(mask).isEmpty())
        Require(data::AltitudeMaskUsable(data::DecodeAltitudeMask(data::EncodeAltitudeMask(mask))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // With no bytes there is no selector byte, and size - 1 below would wrap round to the largest
    // size_t.
    if (size == 0)
        return 0;
    // Bytes after the selector become UTF-8 text split at newlines, one line per box; an empty
    // rest yields a single empty box.
    const QStringList box = QString::fromUtf8(fuzz::Bytes(data + 1, size - 1)).split(QLatin1Char('\n'));
    // The selector byte modulo 6 picks the editor, for example 11 gives 5 and goes to the mask;
    // cases 2 and 3 run the same element check with calendar and Julian dates.
    switch (data[0] % 6) {
    case 0: CheckSite(box); break;
    case 1: CheckFixed(box); break;
    case 2: CheckElements(box, false); break;
    case 3: CheckElements(box, true); break;
    case 4: CheckMeteor(box); break;
    default: CheckMask(box); break;
    }
    return 0;
}
