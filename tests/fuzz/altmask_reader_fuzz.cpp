// Any bytes as ALTMASK.DAT: a mask the look-up accepts is one the mask editor would save, and its
// levels turn into finite altitudes for the paint loop.
#include "data/altitude_mask_checks.h"
#include "data/altitude_mask_record.h"
#include "fuzz_support.h"
#include "graph/bands/mask_levels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const data::Preferences preferences;
    for (const QByteArray& record : fuzz::Records(data, size, data::AltitudeMaskRecordLength)) {
        const data::AltitudeMask mask = data::DecodeAltitudeMask(record);
        if (!data::AltitudeMaskUsable(mask))
            continue;
        if (!data::CheckMaskLevels(mask).isEmpty())
            std::abort();
        for (const graph::MaskLevel& level : graph::AltMaskInit(mask, preferences).levels)
            if (!std::isfinite(level.altitude))
                std::abort();
    }
    return 0;
}
