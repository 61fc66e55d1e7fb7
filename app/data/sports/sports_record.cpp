/*
 * Turns times, scores and distances into integers and back into text, guided by one table row per
 * record type. Going in, a value is scaled by a power of ten and made whole, and times are capped
 * as well. Coming out, a negative record becomes dashes, while the others go to the formatter of
 * their family, in a plain form or a counter form. An id without a row encodes to 0 and reads as
 * "ERROR", or leaves the label untouched.
 */
#include "app/data/sports/sports_record.h"

#include "app/data/text.h"
#include "engine/canvas/label.h"
#include "framework/prelude.h"

namespace App::Sports::SportsRecord {
namespace {

using Id = RecordTypeAlias::Id;

constexpr int TEXT_UNIT_POINTS = 6661;
constexpr int TEXT_UNIT_METRES = 5552;
constexpr int SHORT_TIME_MAX = 59'999;
// 99 minutes and 59.999 seconds in milliseconds: 99 * 60,000 + 59,999.
constexpr int LONG_TIME_MAX = 5'999'999;

enum class Family { Time, Point, Distance };
enum class Form { Plain, Counter };

struct Format {
    Id id = Id::None;
    Family family = Family::Time;
    // Sizes the dashes, and for points with decimals also caps the whole part and pads the
    // counter. For a time with minutes it counts the digits of the seconds alone.
    int wholeDigits = 0;
    int decimals = 0;
    /// Digits after the point as shown; a fine-grained distance reads to the centimetre, as a tape measures it.
    int shownDecimals = decimals;
};

constexpr Format FORMATS[] = {
    {Id::TimeType_XX_XXX, Family::Time, 2, 3, 3},
    {Id::TimeType_XX_XX_XXX, Family::Time, 2, 3, 3},
    {Id::PointType_XXX, Family::Point, 3, 0, 0},
    {Id::PointType_XX_XX, Family::Point, 2, 2, 2},
    {Id::PointType_XX_XXX, Family::Point, 2, 3, 3},
    {Id::PointType_XXX_XX, Family::Point, 3, 2, 2},
    {Id::PointType_XXX_XXX, Family::Point, 3, 3, 3},
    {Id::DistanceType_XX_XX, Family::Distance, 2, 2, 2},
    {Id::DistanceType_XX_XX_XXX, Family::Distance, 2, 5, 2},
};

const Format* Find(Id id) {
    const auto found = std::ranges::find(FORMATS, id, &Format::id);
    return found == std::end(FORMATS) ? nullptr : found;
}

constexpr int PowerOfTen(int exponent) {
    return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

int Encode(Family family, Id id, float value) {
    const Format* format = Find(id);
    // NaN has no integer to convert to, so it must leave before the cast below.
    if (!format || format->family != family || std::isnan(value)) return 0;
    const double scaled = static_cast<double>(value) * PowerOfTen(format->decimals);
    // A float seldom holds a decimal exactly: 9.58 is stored slightly low, scales to just under
    // 9580 and would be cut to 9579 without rounding. Whole scores are cut on purpose of the type,
    // so 12.9 points count as 12.
    const double steps = format->decimals == 0 ? std::trunc(scaled) : std::round(scaled);
    // The int limits are exact as doubles, so an oversized or infinite value ends at the nearest
    // limit and the cast stays defined.
    return static_cast<int>(Clamp<double>(steps, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string Dashes(const Format& format) {
    std::string dashes(format.wholeDigits, '-');
    if (format.shownDecimals > 0) dashes += '.' + std::string(format.shownDecimals, '-');
    if (format.id == Id::TimeType_XX_XX_XXX) return "--:" + dashes;
    return format.family == Family::Distance ? dashes + GetText(TEXT_UNIT_METRES) : dashes;
}

/// Writes `value`, which is not negative, with at least `width` figures. A race's clock is written on every tick,
/// and this is a good part cheaper than a format string.
void AppendFigures(std::string& text, int value, int width) {
    // Ten figures hold the largest int, 2147483647, so `width` must not exceed ten. The figures
    // come out last first, and the second loop reads them backwards.
    char figures[10];
    int count = 0;
    do {
        figures[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 || count < width);
    while (count > 0) text += figures[--count];
}

std::string Time2String(const Format& format, int record, Form form) {
    const bool withMinutes = format.id == Id::TimeType_XX_XX_XXX;
    const int leading = record / (withMinutes ? 60'000 : 1000);
    std::string text;
    // With minutes, 83,456 gives 1, 23 and 456: "1:23.456" in plain form, "01:23.456" as a
    // counter. The remainder by 100 keeps the counter at two leading figures.
    AppendFigures(text, form == Form::Counter ? leading % 100 : leading, form == Form::Counter ? 2 : 1);
    if (withMinutes) {
        text += ':';
        AppendFigures(text, record / 1000 % 60, 2);
    }
    text += '.';
    AppendFigures(text, record % 1000, 3);
    return text;
}

std::string Point2String(const Format& format, int record, Form form) {
    if (format.decimals == 0) return std::to_string(record) + GetText(TEXT_UNIT_POINTS);
    const int scale = PowerOfTen(format.decimals);
    // Only the whole part is capped. With two whole digits and two decimals, 12,345 splits into
    // 123 and 45 and reads 99.45.
    const int whole = std::min(record / scale, PowerOfTen(format.wholeDigits) - 1);
    const int width = form == Form::Counter ? format.wholeDigits : 1;
    const std::string number = fmt::format("{:0{}}.{:0{}}", whole, width, record % scale, format.decimals);
    return form == Form::Counter ? number : number + GetText(TEXT_UNIT_POINTS);
}

std::string Distance2String(const Format& format, int record) {
    const int scale = PowerOfTen(format.decimals);
    // Cuts the hidden digits without rounding: with five decimals, 895,678 leaves 95,678, and
    // dividing by 1000 gives 95, so the text starts "8.95".
    const int shown = record % scale / PowerOfTen(format.decimals - format.shownDecimals);
    return fmt::format("{}.{:0{}}{}", record / scale, shown, format.shownDecimals, GetText(TEXT_UNIT_METRES));
}

std::string ToText(const Format& format, int record, Form form) {
    // Must come first, since the formatters split the record by division and remainder and expect
    // no negative number. It catches the foul and invalid markers alike.
    if (record < 0) return Dashes(format);
    if (format.family == Family::Time) return Time2String(format, record, form);
    return format.family == Family::Point ? Point2String(format, record, form) : Distance2String(format, record);
}

}  // namespace

int GetEncodeRecord(Id format, float value) {
    const Format* found = Find(format);
    if (!found) return 0;
    // Times go through `TimeEncode` so that their caps apply here too.
    return found->family == Family::Time ? TimeEncode(format, value) : Encode(found->family, format, value);
}

int TimeEncode(Id format, float seconds) {
    return std::min(Encode(Family::Time, format, seconds),
                    format == Id::TimeType_XX_XXX ? SHORT_TIME_MAX : LONG_TIME_MAX);
}

int PointEncode(Id format, float points) {
    return Encode(Family::Point, format, points);
}
int DistanceEncode(Id format, float metres) {
    return Encode(Family::Distance, format, metres);
}

std::string GetRecordString(Id format, int record) {
    const Format* found = Find(format);
    return found ? ToText(*found, record, Form::Plain) : "ERROR";
}

bool GetRecordString(Id format, int record, Label& text) {
    const Format* found = Find(format);
    if (found) text.SetText(ToText(*found, record, Form::Counter));
    return found != nullptr;
}

}  // namespace App::Sports::SportsRecord
