// Any bytes as POSITION.DAT: a record the look-up accepts gives a finite position that a run can use.
#include "astro/run_object.h"
#include "data/fixed_object_record.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QByteArray& record : fuzz::Records(data, size, data::FixedObjectRecordLength)) {
        const data::FixedObject object = data::DecodeFixedObject(record);
        if (!data::FixedObjectUsable(object))
            continue;
        // Every record that passes FixedObjectUsable must give a position, and a finite one.
        const auto position = data::FixedObjectPosition(object);
        if (!position || !std::isfinite(position->rightAscension) || !std::isfinite(position->declination))
            std::abort();
        // A fixed start day, with the run object given the same four-day span, from to from + 3,
        // that RunFewDays fills.
        const double from = 2461000.5;
        astro::FixedRunObject run(position->rightAscension, position->declination, data::FixedObjectEquinox(object),
                                  from, from + 3);
        fuzz::RunFewDays(run, from);
        // The name must survive a write and read-back of the record unchanged.
        if (data::DecodeFixedObject(data::EncodeFixedObject(object)).name != object.name)
            std::abort();
    }
    return 0;
}
