#pragma once
// The field vocabulary of import formats and exchange files: every column of a layout carries a
// field code, and each code has a name, which is also the column caption of exchange files.
#include <QString>

namespace data {

enum FieldCode : int {
    NameField = 0,
    DesignationField = 1,
    ArgumentOfPerihelionField = 2,
    AscendingNodeField = 3,
    InclinationField = 4,
    EccentricityField = 5,
    AbsoluteMagnitudeField = 6,
    MagnitudeConstantField = 7,
    PerihelionDistanceField = 8,
    PerihelionDateField = 9,
    PerihelionYearField = 10,
    PerihelionMonthField = 11,
    PerihelionDayField = 12,
    MeanAnomalyField = 13,
    SemiMajorAxisField = 14,
    EpochField = 15,
    EpochYearField = 16,
    EpochMonthField = 17,
    EpochDayField = 18,
    RightAscensionField = 19,
    RaHoursField = 20,
    RaMinutesField = 21,
    RaSecondsField = 22,
    DeclinationField = 23,
    DecDegreesField = 24,
    DecMinutesField = 25,
    DecSecondsField = 26,
    ApparentMagnitudeField = 27,
    EquinoxField = 28,
    SkipField = 29,  // a column that is read and ignored
    EndField = 30,   // end marker of fixed-column layouts
    BlankField = 31, // no field
    WestLongitudeField = 32,
    LatitudeField = 33,
    HoursGmtField = 34,
};

inline constexpr int FieldCodeCount = 35;
inline constexpr int UnsetColumn = -1;

// The name of a code ("Name", "Perihelion date", "SKIP", ...); empty for the blank code and for
// a number that is no code.
QString FieldName(int code);

// The code whose name equals the trimmed text exactly; an empty text gives BlankField and any
// other unknown text NameField.
int FieldCodeOf(const QString& text);

} // namespace data
