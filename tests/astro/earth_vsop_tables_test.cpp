#include "astro/earth_vsop_tables.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/expect_near.h"

namespace {

using astro::vsop::Term;
using testsupport::ExpectNear;

// Fingerprints of every series, computed from a second, independent transcription of the published
// tables (Meeus, Astronomical Algorithms, 2nd ed., Appendix III and the J2000.0 series of chapter
// 26): the number of terms, the sums of each column (any single mistyped digit changes one of them)
// and the series' value at tau = 0.37 (which also changes when two rows exchange a column).
struct Fingerprint {
    const char* name;
    std::size_t terms;
    double amplitudeSum;
    double phaseSum;
    double frequencySum;
    double valueAtTau037;
};

TEST(EarthVsopTables, MatchTheirPublishedFingerprints)
{
    using astro::vsop::EarthLatitude;
    using astro::vsop::EarthLongitude;
    using astro::vsop::EarthRadius;
    const std::vector<std::pair<std::span<const Term>, Fingerprint>> series{
        {EarthLongitude[0], {"L0", 64, 178752448, 173.6965568, 750369.20045, 175058431.415308}},
        {EarthLongitude[1], {"L1", 34, 628307796779, 92.785335, 118934.33255, 628307400359.565308}},
        {EarthLongitude[2], {"L2", 20, 10127, 55.1111, 136783.2378, 3749.656532}},
        {EarthLongitude[3], {"L3", 7, 319, 36.462, 38100.126, 277.722019}},
        {EarthLongitude[4], {"L4", 2, 9, 7.42, 18849.23, -5.590193}},
        {EarthLatitude[0], {"B0", 5, 538, 20.201, 98996.115, 49.820140}},
        {EarthLatitude[1], {"B1", 7, 235298, 20.994366, 50782.56755, -221899.376851}},
        {EarthLatitude[2], {"B2", 4, 10095, 10.0075, 37698.45785, 3661.071667}},
        {EarthLatitude[3], {"B3", 3, 297, 3.855, 18849.226, 221.634099}},
        {EarthLatitude[4], {"B4", 2, 7, 2.27, 6283.08, -2.679839}},
        {EarthRadius[0], {"R0", 40, 101709876, 119.9830135, 667402.53835, 98336567.627850}},
        {EarthRadius[1], {"R1", 10, 105576, 19.51389, 72746.85755, 50037.204397}},
        {EarthRadius[2], {"R2", 6, 4513, 25.4736, 120985.3678, 3820.520781}},
        {EarthRadius[3], {"R3", 2, 152, 8.193, 18849.226, -72.304842}},
        {EarthRadius[4], {"R4", 1, 4, 2.56, 6283.08, -3.254220}},
    };
    for (const auto& [terms, expected] : series) {
        const std::string name = expected.name;
        ASSERT_EQ(terms.size(), expected.terms) << name;
        double amplitudes = 0.0;
        double phases = 0.0;
        double frequencies = 0.0;
        double value = 0.0;
        for (const Term& term : terms) {
            amplitudes += term.amplitude;
            phases += term.phase;
            frequencies += term.frequency;
            value += term.amplitude * std::cos(term.phase + term.frequency * 0.37);
        }
        ExpectNear(amplitudes, expected.amplitudeSum, 0.0, name + " amplitudes");
        ExpectNear(phases, expected.phaseSum, 1e-9, name + " phases");
        ExpectNear(frequencies, expected.frequencySum, 1e-7, name + " frequencies");
        ExpectNear(value, expected.valueAtTau037, 1e-3, name + " value at tau 0.37");
    }
}

} // namespace
