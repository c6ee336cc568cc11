#pragma once
// The --object option of noctigram-batch: Sun, Moon, a planet, a fixed position, a comet or minor
// planet from an elements file, or a meteor stream from a stream file.
#include <memory>
#include <string>

#include "astro/meteor_stream.h"
#include "astro/orbital_elements.h"
#include "astro/planet_tables.h"
#include "astro/run_object.h"

namespace batch {

enum class ObjectKind { Sun, Moon, Planet, Fixed, Orbit, Meteor };

struct BatchObject {
    ObjectKind kind = ObjectKind::Sun;
    astro::Planet planet = astro::Planet::Mercury;
    double fixedRaDeg = 0, fixedDecDeg = 0, fixedEquinox = 2000; // fixed:RA_DEG,DEC_DEG[,EQUINOX]
    astro::OrbitalElements elements;                              // elements:FILE, checked
    astro::MeteorStream stream;                                   // meteor:FILE
};

// Sun | Moon | Mercury .. Neptune | fixed:RA_DEG,DEC_DEG[,EQUINOX] | elements:FILE | meteor:FILE,
// or a name looked up, in this order, in POSITION.DAT, ELEMENTS.DAT and METEOR.DAT of
// programFolder. Anything else, or a bad value or file, raises UsageError.
BatchObject ParseObjectOption(const std::string& text, const std::string& programFolder);

// The object of a run over the graph range rangeStart..rangeFinish (Julian days), as the graph
// makes it; for the Sun and the Moon, a run without an object.
std::unique_ptr<astro::RunObject> MakeRunObject(const BatchObject& object, double rangeStart, double rangeFinish);

// The one-line message for an orbit without a solution on firstFailingDay (Julian day).
std::string ConvergenceFailureText(double firstFailingDay);

} // namespace batch
