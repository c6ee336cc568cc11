#pragma once
// The "Meteor stream" graph's object: the stream's radiant.
#include "astro/meteor_stream.h"
#include "astro/run_object.h"

namespace astro {

class MeteorRunObject final : public RunObject {
public:
    explicit MeteorRunObject(const MeteorStream& stream) : stream_(stream) {}

    // The radiant for the day's solar longitude, brought to the day's equinox, or NoValue (-100)
    // for both outside the stream's widened window; r = Delta = 0; the Earth's heliocentric vector;
    // no object vector. Never fails.
    std::optional<ObjectColumns> ColumnsAt(double julianDay, const SunPositionResult& sun) override;

private:
    MeteorStream stream_;
};

} // namespace astro
