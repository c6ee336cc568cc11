// Any bytes as NOCTIG.DAT: the reader must neither crash nor accept a value out of range.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "data/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const data::Preferences preferences = data::ParseSettingsBytes(bytes);
    if (preferences.DAYPIXELS < 1 || preferences.DAYPIXELS > 10 || !std::isfinite(preferences.SKYZOOM))
        std::abort();
    return 0;
}
