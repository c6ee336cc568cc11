// Any text typed into the element editor's date boxes (year, month and day lines, or one Julian
// box), in every date order: an accepted date lies within the accepted range.
#include "astro/constants.h"
#include "data/element_date_entry.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const data::ElementDateBoxes boxes{lines.value(0), lines.value(1), lines.value(2)};
    const auto inRange = [](double julian) {
        return julian >= astro::EarliestJulian && julian <= astro::LatestJulian;
    };
    for (data::DateOrder order :
         {data::DateOrder::DayMonthYear, data::DateOrder::MonthDayYear, data::DateOrder::YearMonthDay}) {
        const data::ElementDateResult result = data::ReadElementCalendarDate(boxes, order, 2026);
        if (result.accepted() && !inRange(result.julian))
            std::abort();
    }
    const data::ElementDateResult julian = data::ReadElementJulianDate(text, QStringLiteral("Epoch"));
    if (julian.accepted() && !inRange(julian.julian))
        std::abort();
    data::CheckElementDateBox(data::ElementDateBox::Year, boxes.year);
    data::CheckElementDateBox(data::ElementDateBox::Month, boxes.month);
    return 0;
}
