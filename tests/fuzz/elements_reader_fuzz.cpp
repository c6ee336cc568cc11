// Any bytes as ELEMENTS.DAT: a record the look-up accepts describes an orbit that a run near its
// date can follow without a non-finite value.
#include "astro/orbit_parameters.h"
#include "astro/orbit_run_object.h"
#include "data/elements_record.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QByteArray& record : fuzz::Records(data, size, data::ElementsRecordLength)) {
        const astro::OrbitalElements elements = data::DecodeOrbitalElements(record);
        if (!data::ElementsValuesUsable(elements))
            continue;
        const auto orbit = astro::PrepareOrbit(elements);
        if (!orbit)
            std::abort();
        astro::OrbitRunObject run(*orbit);
        fuzz::RunFewDays(run, fuzz::RunStart(astro::IsMinorPlanetStyle(elements) ? elements.epoch
                                                                                 : elements.perihelionDate));
    }
    return 0;
}
