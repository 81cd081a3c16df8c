// Moments and spans of time, counted in ticks of 100 nanoseconds.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    /// To the millisecond, and within ten thousand years either way.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days) { return FromSeconds(days * (kTicksPerDay / kTicksPerSecond)); }

    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    auto operator<=>(const TimeSpan&) const = default;
};

/// What a clock shows. It knows no time zone: whoever makes one says whose clock it is.
///
/// In a format, "yyyy" and "yy" are the year, "M" the month, "d" the day, "H" the hour, "h" the
/// hour up to 12, "m" the minute and "s" the second, each doubled for two digits; "f", repeated, is
/// the fraction, "tt" AM or PM, "MMM", "MMMM", "ddd" and "dddd" English names. Everything else, and
/// what is in single quotes, stands for itself.
struct DateTime {
    TimeSpan sinceEpoch;  // from the start of 1970

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// The start of the year 1.
    static DateTime Min() { return From(1, 1, 1); }
    /// Nothing unless the whole text fits the format and is a real date. What the format leaves out
    /// is taken from `Min`.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view format);

    std::string Format(std::string_view format) const;

    /// The midnight that began this day.
    DateTime Date() const;
    DayOfWeek Weekday() const;
    /// From 1.
    int DayOfYear() const;

    DateTime operator+(TimeSpan span) const { return {{sinceEpoch.ticks + span.ticks}}; }
    TimeSpan operator-(DateTime earlier) const { return {sinceEpoch.ticks - earlier.sinceEpoch.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};
