// Any bytes as a FORMATS.DAT slot followed by the lines of an imported file: a slot is either
// refused or cuts every line safely, and every record the parsers accept holds only values in range.
#include <cstdint>
#include <cstdlib>

#include "data/elements_record.h"
#include "data/import/import_format.h"
#include "data/import/line_split.h"
#include "data/import/record_parsers.h"
#include "data/import/text_lines.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto format = data::DecodeImportFormat(bytes.left(data::FormatSlotLength));
    if (!format)
        return 0;
    if (data::DecodeImportFormat(data::EncodeImportFormat(*format)) != format)
        std::abort();
    QByteArray rest = bytes.mid(data::FormatSlotLength);
    QBuffer buffer(&rest);
    buffer.open(QIODevice::ReadOnly);
    data::TextLineReader reader(buffer);
    while (const auto line = reader.Next()) {
        const data::ImportFields row = data::MakeImportFields(
            data::CutLine(*format, reader.Decode(*line), data::CountFields(*format)), data::MapColumns(*format));
        const auto fixed = data::ParseFixedRecord(row, *format);
        if (fixed.record && !data::FixedObjectUsable(*fixed.record))
            std::abort();
        for (const char style : {astro::CometStyle, astro::MinorPlanetStyle}) {
            const auto elements = data::ParseElementsRecord(row, *format, style);
            if (elements.record && !data::ElementsValuesUsable(*elements.record))
                std::abort();
        }
        const auto site = data::ParseSiteRecord(row);
        if (site.record && !data::SiteValuesUsable(*site.record))
            std::abort();
    }
    return 0;
}
