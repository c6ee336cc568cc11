/*
 * Reads one altitude mask per source line. ReadMask checks the level count, the reserved Haze name
 * and the full-width flag, and starts from a cleared mask. ReadLevel then fills one slot per level
 * field, and data::CheckMaskLevels judges the finished set. MakeMasks encodes the records with
 * EncodeAltitudeMask through MakeRecordFile.
 */
#include "make_masks.h"

#include "data/altitude_mask_checks.h"

#include <QRegularExpression>
#include <optional>

namespace {

constexpr int NameWidth = 20;

// "red/green/blue" as a Windows RGB value: red + 256 green + 65536 blue.
std::optional<std::int32_t> Colour(const QString& text)
{
    const QStringList channels = text.split(u'/');
    if (channels.size() != 3)
        return std::nullopt;
    std::int32_t colour = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int channel = channels[i].toInt(&ok);
        if (!ok || channel < 0 || channel > 255)
            return std::nullopt;
        // Red goes in the low byte, green in the next, blue in the third: 10/20/30 gives 10 +
        // 20×256 + 30×65536 = 1971210.
        colour |= channel << (8 * i);
    }
    return colour;
}

QString ReadLevel(const QString& text, int index, data::AltitudeMask& mask)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Extra tokens make more than four parts, and value() returns an empty string for missing
    // ones. So a short or long level fails the same format check without indexing past the list.
    const QStringList parts = text.split(spaces);
    bool ok = false;
    const int degrees = parts.value(0).toInt(&ok);
    const auto screen = Colour(parts.value(1));
    const auto print = Colour(parts.value(2));
    const QString state = parts.value(3);
    if (parts.size() != 4 || !ok || !screen || !print || (state != u"shown" && state != u"hidden"))
        return QStringLiteral("level %1 must be \"degrees r/g/b r/g/b shown|hidden\"").arg(index + 1);
    // The degrees text is checked as typed by data::CheckTypedLevel, and degrees < 1 also rules
    // out zero and negative values.
    if (!data::CheckTypedLevel(parts[0]).isEmpty() || degrees < 1)
        return QStringLiteral("level %1 must lie between 1 and 90 degrees").arg(index + 1);
    mask.levels[index] = static_cast<std::int16_t>(degrees);
    mask.screenColours[index] = *screen;
    mask.printColours[index] = *print;
    mask.active[index] = state == u"shown" ? data::LevelShown : data::LevelHidden;
    return {};
}

QString ReadMask(const SourceLine& line, data::AltitudeMask& mask)
{
    // The first field is the full-width flag, so the level count is one less than the number of
    // fields after the name.
    const qsizetype levels = line.fields.size() - 1;
    if (levels < 1 || levels > data::MaskLevelCount)
        return QStringLiteral("expected full width and 1 to %1 levels").arg(data::MaskLevelCount);
    if (data::IsHazeMaskName(line.name))
        return QStringLiteral("\"Haze\" is the built-in mask of the settings");
    if (line.fields[0] != u"0" && line.fields[0] != u"1")
        return QStringLiteral("full width must be 0 or 1");

    mask = data::ClearedMask(line.name);
    mask.fullWidth = static_cast<std::int16_t>(line.fields[0].toInt());
    for (int i = 0; i < levels; ++i) {
        if (const QString problem = ReadLevel(line.fields[i + 1], i, mask); !problem.isEmpty())
            return problem;
    }
    return data::CheckMaskLevels(mask);
}

} // namespace

SourceRecords<data::AltitudeMask> ReadMasksSource(const QString& text)
{
    return ReadSourceRecords<data::AltitudeMask>(text, NameWidth, ReadMask);
}

int MakeMasks(const QString& sourcePath, const QString& targetPath)
{
    return MakeRecordFile(sourcePath, targetPath, ReadMasksSource, data::EncodeAltitudeMask);
}
