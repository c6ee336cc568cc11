/*
 * Lays out the two time-axis names letter by letter. AxisNameTexts chooses the letter spacing and
 * whether the whole phrases fit, finds where each phrase starts so that it is centred on the axis,
 * and then calls ShowLabels once for each margin. The local name's letters come first in the
 * result, then the universal name's.
 */
#include "graph/text/axis_names.h"

#include <algorithm>

namespace graph {

namespace {

// The whole phrase gets eleven slots along the axis; the first word alone gets six.
constexpr double WholeNameSlots = 11;
constexpr double FirstWordSlots = 6;

struct AxisName {
    QString first;
    QString second;
};

// The name as written: both words with a blank between them, or the first alone.
QString Phrase(const AxisName& name, bool firstWordOnly)
{
    return firstWordOnly ? name.first : name.first + QLatin1Char(' ') + name.second;
}

} // namespace

std::vector<PlacedText> ShowLabels(const FrameCanvas& canvas, const QString& word, double origin, double start,
                                   double spacing)
{
    std::vector<PlacedText> letters;
    for (int k = 0; k < word.size(); ++k) {
        // A blank is skipped but k still counts it, so it leaves a gap one spacing wide.
        if (word[k] == QLatin1Char(' '))
            continue;
        const QString letter(word[k]);
        if (canvas.Landscape())
            letters.push_back(canvas.Centred(letter, origin, canvas.Below(start, k * spacing)));
        else
            letters.push_back(canvas.Centred(letter, start + k * spacing, origin));
    }
    return letters;
}

std::vector<PlacedText> AxisNameTexts(const FrameCanvas& canvas, bool summerTime)
{
    const double extent = canvas.TimeExtent();
    const double chW = canvas.CharWidth();
    const double chH = canvas.CharHeight();
    // The letter's size along the time axis: its height in landscape, where letters run down the
    // page, and its width in portrait.
    const double letterSize = canvas.Landscape() ? chH : chW;
    // For example, an extent of 100 with letters of size 10 needs 110 for eleven letters, so only
    // the first word is shown, at a spacing of 100/6.
    const bool firstWordOnly = WholeNameSlots * letterSize > extent;
    double spacing = extent / (firstWordOnly ? FirstWordSlots : WholeNameSlots);
    if (!canvas.Landscape())
        spacing = std::min(spacing, 2.5 * chW);

    const AxisName local{summerTime ? QStringLiteral("SUMMER") : QStringLiteral("LOCAL"), QStringLiteral("TIME")};
    AxisName universal{QStringLiteral("UNIVERSAL"), QStringLiteral("TIME")};
    // "UNIVERSAL TIME" has 14 characters and "UNIVERSAL" has 9, both more than the eleven or six
    // slots. Without the portrait cap the word is therefore always shortened, while "UNIVER TIME"
    // fills exactly eleven slots.
    if (Phrase(universal, firstWordOnly).size() * spacing > extent)
        universal.first = QStringLiteral("UNIVER");

    // The first letter's place along the time axis, so that the phrase is centred on its middle.
    const double middle = extent / 2;
    auto start = [&](const QString& phrase) {
        // Half the distance between the first and last letters' centres: eleven letters at spacing
        // s give 5s.
        const double half = (phrase.size() - 1) * spacing / 2;
        return canvas.Landscape() ? canvas.Above(middle, half) : middle - half;
    };
    const QString localPhrase = Phrase(local, firstWordOnly);
    const QString universalPhrase = Phrase(universal, firstWordOnly);
    // In landscape the origin is an x 3.5 character widths left of the graph, or 3.6 right of it;
    // in portrait it is a y 1.8 character heights above the top or below the bottom.
    const double localOrigin = canvas.Landscape() ? canvas.Left() - 3.5 * chW : canvas.Above(canvas.Top(), 1.8 * chH);
    const double universalOrigin =
        canvas.Landscape() ? canvas.Right() + 3.6 * chW : canvas.Below(canvas.Bottom(), 1.8 * chH);

    std::vector<PlacedText> texts = ShowLabels(canvas, localPhrase, localOrigin, start(localPhrase), spacing);
    const std::vector<PlacedText> right =
        ShowLabels(canvas, universalPhrase, universalOrigin, start(universalPhrase), spacing);
    texts.insert(texts.end(), right.begin(), right.end());
    return texts;
}

} // namespace graph
