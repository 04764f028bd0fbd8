/*
 * Checks the conversion from UTC seconds to local date and time, and the system clock built on the
 * same local time. A scoped object sets the process's time zone, so the expected texts do not
 * depend on the machine. One converter is reused across readings because it may remember its last
 * result, and the readings jump back and forth over clock changes to expose a stale one.
 */
#include "platform/LocalTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/Clock.h"

namespace platform {
namespace {

// Puts the process in a time zone for the lifetime of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // Copied into a string, since the pointer from getenv may no longer be valid after setenv.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed variable for its later conversions.
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) setenv("TZ", previous_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// Takes calendar values as people write them; std::tm counts years from 1900 and months from zero.
std::time_t Utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // Reads the parts as UTC, where mktime would apply the zone the test has just set.
    return timegm(&parts);
}

std::time_t WallSecond() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

struct Reading {
    const char* description;
    std::time_t utc;
    const char* local;  // DateTime::ToText of the local time
};

TEST(LocalTimeTest, EachSecondReadsAsItsOwnLocalTimeAcrossDaylightSavingChanges) {
    ScopedTimeZone berlin("Europe/Berlin");
    // Read in this order by one converter, so a remembered second never answers for another.
    const Reading readings[] = {
        {"winter time", Utc(2026, 3, 29, 0, 59, 58), "03/29/2026 01:59:58"},
        {"the same second again", Utc(2026, 3, 29, 0, 59, 58), "03/29/2026 01:59:58"},
        {"the last second before the clocks go forward", Utc(2026, 3, 29, 0, 59, 59), "03/29/2026 01:59:59"},
        {"the first second of summer time", Utc(2026, 3, 29, 1, 0, 0), "03/29/2026 03:00:00"},
        {"back to winter time", Utc(2026, 3, 29, 0, 59, 59), "03/29/2026 01:59:59"},
        {"the last second before the clocks go back", Utc(2026, 10, 25, 0, 59, 59), "10/25/2026 02:59:59"},
        {"the first second of winter time", Utc(2026, 10, 25, 1, 0, 0), "10/25/2026 02:00:00"},
        {"the second hour at two", Utc(2026, 10, 25, 1, 30, 0), "10/25/2026 02:30:00"},
        {"the first hour at two", Utc(2026, 10, 25, 0, 30, 0), "10/25/2026 02:30:00"},
        {"a new day", Utc(2026, 10, 25, 23, 0, 0), "10/26/2026 00:00:00"},
    };
    LocalTime local;
    // In spring one second leads from 01:59:59 to 03:00:00. In autumn 00:30 and 01:30 UTC both
    // read 02:30, so a result depends on the UTC second and cannot be worked out from the previous
    // local text.
    for (const Reading& reading : readings) {
        EXPECT_EQ(local.Of(reading.utc).ToText(), reading.local) << reading.description;
    }
}

TEST(LocalTimeTest, TheSystemClockReadsTheLocalTimeOfTheSecondItIsIn) {
    ScopedTimeZone tokyo("Asia/Tokyo");
    LocalTime direct;
    const SystemClock clock;
    for (int read = 0; read < 3; ++read) {
        const DateTime before = direct.Of(WallSecond());
        const DateTime now = clock.Now();
        const DateTime after = direct.Of(WallSecond());
        // The clock is read between two direct conversions, so it cannot be earlier than the
        // first. It may carry a fraction of a second, hence the upper bound one second past the
        // last reading.
        EXPECT_LE(before, now);
        EXPECT_LT(now, after.AddSeconds(1));
    }
}

}  // namespace
}  // namespace platform
