/*
 * Puts Unix time, calendar dates and display texts on top of `DateTime` and `TimeSpan`. Current
 * time comes from `Time::WallClock` through `UtcMilisecondNow`, and the other "now" functions
 * derive from it, while elapsed time comes from the device's count since boot. Local dates are
 * made by adding the device's UTC offset before the conversion, so a `DateTime` here may show
 * either clock and the caller must know which.
 */
#include "foundation/time/date_utils.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "platform/device.h"

namespace DateUtils {

namespace {

constexpr TimeSpan kOneDay{TimeSpan::kTicksPerDay};

DateTime LocalToday() {
    const int64_t now = UtcSecondNow();
    return SecondToUtcDate(now + Device::UtcOffsetAt(now)).Date();
}

/// Counted from the Sunday that is today or came last.
DateTime DayOfThisWeek(int number) {
    // The difference may be negative: on a Wednesday (3), number 1 goes back two days to Monday.
    // On a Sunday (0) it goes one day ahead.
    const DateTime today = LocalToday();
    return today + TimeSpan::FromDays(number - static_cast<int>(today.Weekday()));
}

}  // namespace

int64_t UtcSecondNow() {
    return UtcMilisecondNow() / 1000;
}

int64_t UtcMilisecondNow() {
    // `floor` does the rounding, so a millisecond counts only once it is complete; `llround`
    // merely converts the whole number.
    return std::llround(std::floor(Time::WallClock() * 1000));
}

DateTime UTCNow() {
    return SecondToUtcDate(UtcSecondNow());
}

int UtcDayNow() {
    return SecondsToUtcDay(UtcSecondNow());
}

int SecondsToUtcDay(int64_t seconds) {
    return static_cast<int>(seconds / TotalSecondsPerDay);
}

int64_t ElapsedTime() {
    return Device::MillisecondsSinceBoot();
}

int DayUtcNowFromMiliseconds() {
    return SecondsToUtcDay(ElapsedTime() / 1000);
}

DateTime MilisecondToUtcDate(int64_t milliSec) {
    return {TimeSpan::FromSeconds(static_cast<double>(milliSec) / 1000)};
}

DateTime SecondToUtcDate(int64_t second) {
    return {TimeSpan::FromSeconds(static_cast<double>(second))};
}

DateTime DayToUtcDate(int day) {
    return {TimeSpan::FromDays(day)};
}

DateTime HourToUtcDate(int hours) {
    return SecondToUtcDate(int64_t{hours} * 3600);
}

int64_t DateToUtcSecond(DateTime dateTime) {
    return dateTime.sinceEpoch.ticks / TimeSpan::kTicksPerSecond;
}

int64_t StartOfDay(DateTime date) {
    return DateToUtcSecond(date.Date());
}

int64_t EndOfDay(DateTime date) {
    // One tick before the next midnight, which the conversion cuts to 23:59:59. For 1 January 1970
    // that is 86,399.
    return DateToUtcSecond(date.Date() + kOneDay + TimeSpan{-1});
}

double GetSecondTillTomorrow(DateTime now) {
    // Exactly at midnight this is a full day, 86,400, and not 0.
    return (now.Date() + kOneDay - now).TotalSeconds();
}

DateTime ParseStringToDate(std::string_view text, std::string_view format) {
    return DateTime::Parse(text, format).value_or(DateTime::Min());
}

DateTime StartOfWeek() {
    return DayOfThisWeek(1);
}

DateTime EndOfWeek() {
    return DayOfThisWeek(7);
}

int ToIso8601Weeknumber(DateTime date) {
    // An ISO week belongs to the year that holds its Thursday. Friday, 1 January 2021 moves to 31
    // December 2020, day 366, and (366 - 1) / 7 + 1 gives week 53.
    const DateTime thursday =
        date + TimeSpan::FromDays(DayOffset(DayOfWeek::Thursday) - DayOffset(date.Weekday()));
    return (thursday.DayOfYear() - 1) / 7 + 1;
}

int DayOffset(DayOfWeek weekDay) {
    // Shifts the week's start from Sunday to Monday: Sunday gives (0 + 6) % 7 = 6 and Monday gives
    // 0.
    return (static_cast<int>(weekDay) + 6) % 7;
}

int ParseSecondToMinute(int seconds) {
    return seconds / 60;
}

int ParseSecondToHour(int seconds) {
    return seconds / 3600;
}

std::string ParseTimeSpanToString(TimeSpan span) {
    if (span >= kOneDay)
        return fmt::format("{:02}{}{:02}{}", span.Days(), DaySymbol, span.Hours(), HourSymbol);
    // Exactly one hour is not over the limit and shows as "60:00", since the minutes below are not
    // wrapped at 60.
    if (span.ticks > TimeSpan::kTicksPerHour) return ParseTimeSpanToHHMMSS(span);
    return fmt::format("{:02}:{:02}", span.ticks / TimeSpan::kTicksPerMinute, span.Seconds());
}

std::string ParseTimeSpanToString2(TimeSpan span) {
    return span >= kOneDay ? fmt::format("{}{}", span.Days(), DaySymbol) : ParseTimeSpanToString(span);
}

std::string ParseTimeSpanToHHMMSS(TimeSpan span) {
    // Hours come from the whole span and not from `Hours`, which starts again at 24: 30 hours show
    // as "30:00:00".
    return fmt::format("{:02}:{}", span.ticks / TimeSpan::kTicksPerHour, ParseTimeSpanToMMSS(span));
}

std::string ParseTimeSpanToMMSS(TimeSpan span) {
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string DateToString(DateTime date, bool checkNow, std::string_view customedFormat) {
    // `date` is compared as it stands, so it must already be in local time for this check to fit.
    if (checkNow && date.Date() == LocalToday()) return date.Format("HH:mm");
    return date.Format(customedFormat.empty() ? "MM/dd/yyyy HH:mm" : customedFormat);
}

}  // namespace DateUtils
