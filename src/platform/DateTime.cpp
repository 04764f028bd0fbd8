/*
 * Converts between calendar dates, text and a count of ticks from year 1. DaysFromCivil and
 * CivilFromDays are inverses, and the parts, the text form and the limits are all built on them.
 * Both count years from March, so that the leap day falls at the end of a year and month lengths
 * follow one formula. Parse works left to right with a shared position that each small reader
 * moves on, and rejects text that is not used up to its end.
 */
#include "platform/DateTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace platform {
namespace {

// Days from 0001-01-01 for a proleptic Gregorian date (Howard Hinnant's civil calendar algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February belong to the year before when years begin in March.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down; yoe then
    // stays in 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // For 1 January the month term is 10, giving (153 * 10 + 2) / 5 = 306 days after 1 March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The net shift is -306: 0001-01-01 has era 0 and doe 306, so it comes out as day 0.
    return era * 146097 + int64_t(doe) - 719468 + 719162;  // shift the epoch from 1970 to year 1
}

struct Civil {
    int year;
    unsigned month, day;
};

Civil CivilFromDays(int64_t days) {
    // Back to days from 0000-03-01: day 0 becomes 306, which the steps below turn into month 1,
    // day 1 of year 1.
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days before dividing, so that the last day of a leap year does not spill
    // into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {int(y + (m <= 2)), m, d};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, since it indexes the table; callers check it before they ask.
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads an unsigned number of 1 to maxDigits digits at `pos`, advancing it.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, size_t maxDigits) {
    // Digits beyond maxDigits are left unread: "123:" with a limit of 2 stops at the 3, and the
    // caller's Expect then fails.
    size_t start = pos;
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') ++pos;
    if (pos == start) return std::nullopt;
    int value = 0;
    std::from_chars(text.data() + start, text.data() + pos, value);
    return value;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Leaves `pos` after the seconds; the caller decides whether more text may follow.
std::optional<int64_t> ReadTimeOfDay(std::string_view text, size_t& pos) {
    auto h = ReadNumber(text, pos, 2);
    if (!h || !Expect(text, pos, ':')) return std::nullopt;
    auto mi = ReadNumber(text, pos, 2);
    if (!mi || !Expect(text, pos, ':')) return std::nullopt;
    auto s = ReadNumber(text, pos, 2);
    if (!s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    return *h * DateTime::TicksPerHour + *mi * DateTime::TicksPerMinute + *s * DateTime::TicksPerSecond;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw std::invalid_argument("date out of range");
    }
    return DateTime(DaysFromCivil(year, unsigned(month), unsigned(day)) * TicksPerDay + hour * TicksPerHour +
                    minute * TicksPerMinute + second * TicksPerSecond);
}

// One tick before year 10000 begins, the last tick of 9999-12-31.
DateTime DateTime::MaxValue() { return DateTime(DaysFromCivil(10000, 1, 1) * TicksPerDay - 1); }

int DateTime::Year() const { return CivilFromDays(ticks_ / TicksPerDay).year; }
int DateTime::Month() const { return int(CivilFromDays(ticks_ / TicksPerDay).month); }
int DateTime::Day() const { return int(CivilFromDays(ticks_ / TicksPerDay).day); }

DateTime DateTime::AddSeconds(double seconds) const {
    // The double sum serves the range check alone. Present-day tick counts are near 6.4e17, where
    // doubles lie 128 ticks apart, so the returned value is added in integers.
    const double delta = std::round(seconds * TicksPerSecond);
    const double result = double(ticks_) + delta;
    // Written as a negation so that NaN also ends here, before the cast to an integer.
    if (!(result >= 0)) return MinValue();
    if (result >= double(MaxValue().ticks_)) return MaxValue();
    return DateTime(ticks_ + int64_t(delta));
}

std::string DateTime::ToText() const {
    char buffer[32];
    // Ticks below a second are dropped, so parsing the text gives the time cut to the whole
    // second.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(), Minute(),
                  Second());
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::optional<DateTime> today) {
    text = Trim(text);
    size_t pos = 0;
    // The slash test is needed because a short date such as "1/1/2020" also has 8 characters.
    // Empty text comes this way too and fails at the hour.
    if (text.size() <= 8 && text.find('/') == std::string_view::npos) {
        auto time = ReadTimeOfDay(text, pos);
        if (!time || pos != text.size() || !today) return std::nullopt;
        // Midnight of `today` plus the time read; without `today` a bare time has no date and is
        // refused.
        return DateTime(today->Date().ticks_ + *time);
    }
    auto month = ReadNumber(text, pos, 2);
    if (!month || !Expect(text, pos, '/')) return std::nullopt;
    auto day = ReadNumber(text, pos, 2);
    if (!day || !Expect(text, pos, '/')) return std::nullopt;
    auto year = ReadNumber(text, pos, 4);
    // The month is checked before DaysInMonth uses it as an index.
    if (!year || *year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    int64_t time = 0;
    if (pos < text.size()) {
        if (!Expect(text, pos, ' ')) return std::nullopt;
        auto t = ReadTimeOfDay(text, pos);
        if (!t) return std::nullopt;
        time = *t;
    }
    if (pos != text.size()) return std::nullopt;
    return DateTime(DaysFromCivil(*year, unsigned(*month), unsigned(*day)) * TicksPerDay + time);
}

}  // namespace platform
