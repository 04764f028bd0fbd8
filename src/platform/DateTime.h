#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local date and time counted in ticks of 100 ns from 0001-01-01 00:00:00, the zero date,
// which the game reads as "never".
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr DateTime() = default;
    static constexpr DateTime FromTicks(int64_t ticks) { return DateTime(ticks); }
    // Throws std::invalid_argument for a date that does not exist.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static DateTime MaxValue();

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(ticks_ / TicksPerHour % 24); }
    int Minute() const { return int(ticks_ / TicksPerMinute % 60); }
    int Second() const { return int(ticks_ / TicksPerSecond % 60); }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    // Difference in seconds (this - other).
    double SecondsSince(DateTime other) const { return double(ticks_ - other.ticks_) / TicksPerSecond; }

    // The fixed text form MM/dd/yyyy HH:mm:ss, the only form the game writes.
    std::string ToText() const;
    // Reads the fixed form; also accepts a time of day alone ("00:00:00", read as that time today
    // per `today`) and single-digit month, day and hour fields.
    static std::optional<DateTime> Parse(std::string_view text, std::optional<DateTime> today = std::nullopt);

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

}  // namespace platform
