// Any bytes as METEOR.DAT: a stream the look-up accepts gives finite radiants and rates through a
// run across its maximum.
#include "astro/constants.h"
#include "astro/meteor_activity.h"
#include "astro/meteor_run_object.h"
#include "data/meteor_stream_record.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QByteArray& record : fuzz::Records(data, size, data::MeteorStreamRecordLength)) {
        const astro::MeteorStream stream = data::DecodeMeteorStream(record);
        if (!data::MeteorStreamUsable(stream))
            continue;
        astro::MeteorRunObject run(stream);
        // Mid-August: the season of a stream whose maximum lies near solar longitude 140 degrees.
        fuzz::RunFewDays(run, 2461265.5);
        for (double longitude = 0; longitude < 2 * astro::Pi; longitude += 0.05)
            if (!std::isfinite(astro::MeteorRate(stream, longitude).rate))
                std::abort();
    }
    return 0;
}
