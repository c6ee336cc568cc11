#pragma once
// The chosen object of a run: what it adds to each day's record. Each kind of object (fixed,
// planet, comet or minor planet, meteor radiant) supplies its own implementation.
#include <optional>

#include "astro/earth_sun.h"

namespace astro {

// The object's columns of one day's record; zero where a kind of object has no value.
struct ObjectColumns {
    double rightAscension = 0; // radians
    double declination = 0;    // radians
    double sunDistance = 0;    // AU
    double earthDistance = 0;  // AU
    bool hasEarthVector = false; // the record carries the Earth's heliocentric vector
    double x = 0, y = 0, z = 0;  // the object's heliocentric vector, AU
};

class RunObject {
public:
    virtual ~RunObject() = default;
    // The object's columns at 0h UT of julianDay; no value when its orbit has no solution that
    // day, which ends the run.
    virtual std::optional<ObjectColumns> ColumnsAt(double julianDay, const SunPositionResult& sun) = 0;
    // Whether ColumnsAt reads the Sun it is given: a run that has no use for the Sun of its own
    // skips the Sun's series only for an object that does not.
    virtual bool ReadsSun() const { return true; }
};

// "Sun", "Moon" and the lunar calendar: no object; the columns stay zero and nothing reads them.
class NoRunObject final : public RunObject {
public:
    std::optional<ObjectColumns> ColumnsAt(double, const SunPositionResult&) override { return ObjectColumns{}; }
    bool ReadsSun() const override { return false; }
};

// A star, cluster, nebula or galaxy: its catalogue position precessed once, to the middle of the
// range, and used unchanged for every day.
class FixedRunObject final : public RunObject {
public:
    //   rightAscension, declination: radians, mean equinox of `equinoxYear` (below 100 means 2000).
    //   rangeStart, rangeFinish: first and last Julian day of the graph.
    FixedRunObject(double rightAscension, double declination, double equinoxYear, double rangeStart,
                   double rangeFinish);
    std::optional<ObjectColumns> ColumnsAt(double, const SunPositionResult&) override { return columns_; }
    bool ReadsSun() const override { return false; }
    const ObjectColumns& columns() const { return columns_; }

private:
    ObjectColumns columns_;
};

} // namespace astro
