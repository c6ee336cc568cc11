// Any bytes as HORIZON.DAT, read from a folder as the views read it: the skyline of a site holds
// altitudes from 0 to 90 degrees, and its panorama outline has finite points.
#include "data/horizon_file.h"
#include "fuzz_support.h"
#include "sky/horizon/horizon_projection.h"

#include <QDir>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder;
    const QByteArray bytes =
        fuzz::WriteInputFile(QDir(folder.path()).filePath(QStringLiteral("HORIZON.DAT")), data, size);
    for (const QByteArray& record : data::SplitRecords(bytes, data::HorizonRecordLength)) {
        const auto horizon = data::LoadHorizon(folder.path(), data::DecodeHorizon(record).siteName);
        if (!horizon)
            continue; // a blank name: nothing to look up
        for (std::int16_t altitude : *horizon)
            if (altitude < 0 || altitude > 90)
                std::abort();
        for (int orientation : {0, 90, 180, 270})
            for (const QPointF& point : sky::CalcHorizon(*horizon, orientation))
                if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
                    std::abort();
    }
    return 0;
}
