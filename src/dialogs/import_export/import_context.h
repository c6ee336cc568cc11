#pragma once
// Where the import dialog was opened from: the moving-object editor, the fixed-object editor, or
// the main window. The context filters the formats offered and sets the kind of a new format.
#include <QString>

enum class ImportContext { General, Moving, Fixed };

// The filter of FillFormatList: "MC", "F", or every format.
inline QString FormatFilter(ImportContext context)
{
    switch (context) {
    case ImportContext::Moving: return QStringLiteral("MC");
    case ImportContext::Fixed: return QStringLiteral("F");
    default: return {};
    }
}
