#pragma once
// The rows of the altitude and azimuth window's coordinates grid, as texts, and the order and
// widths of its columns.
#include "sky/altaz/visibility_text.h"
#include "sky/moment/sky_moment.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace sky {

// One row's cells as the grid shows them.
struct AltazRow {
    QString name;
    QString altitude;
    QString azimuth;
    QString magnitude; // magnitude, or a meteor stream's observable hourly rate
    QString visibility;
    QString rightAscension;
    QString declination;
};

enum class AltazColumn { Name, Altitude, Azimuth, Magnitude, Visibility, RightAscension, Declination };

struct AltazColumnLayout {
    AltazColumn column;
    QString header;
    double extraWidth; // in widths of two spaces
};

// The columns in the order CLICKCOORDS sets: "AltAz" puts altitude and azimuth after the name, any
// other value right ascension and declination. The magnitude's header is "OHR" for a meteor stream.
std::vector<AltazColumnLayout> AltazColumns(const QString& clickCoords, MomentSubject subject);

// The cell of a column.
QString AltazCell(const AltazRow& row, AltazColumn column);

// FormatRADec: "5h 07m " and "-12.3 ": minutes rounded, 60 minutes carried into the hour, 24h read as 0h.
//   rightAscension, declination: radians.
struct RADecTexts {
    QString rightAscension;
    QString declination;
};
RADecTexts FormatRADec(double rightAscension, double declination);

// FormatAltAz: each rounded to 0.1 degree and followed by a space.
struct AltAzTexts {
    QString altitude;
    QString azimuth;
};
AltAzTexts FormatAltAz(double altitude, double azimuth);

// FillCoordinates: the Sun, the Moon (unless the graph was the Sun's) and the moment's objects
// (unless it was the Sun's or the Moon's).
std::vector<AltazRow> AltazRows(const SkyMoment& moment, const VisibilityContext& context);

} // namespace sky
