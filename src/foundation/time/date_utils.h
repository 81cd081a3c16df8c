// The device's clock, conversions to and from Unix time, and countdown texts.
#pragma once

#include "foundation/time/date_time.h"

namespace DateUtils {

inline constexpr int TotalSecondsPerDay = 86400;
inline constexpr std::string_view DaySymbol = "d";
inline constexpr std::string_view HourSymbol = "h";

int64_t UtcSecondNow();
int64_t UtcMilisecondNow();
/// Cut to whole seconds.
DateTime UTCNow();
/// Days since 1970.
int UtcDayNow();
int SecondsToUtcDay(int64_t seconds);
/// Milliseconds since the device started.
int64_t ElapsedTime();
/// Whole days since the device started.
int DayUtcNowFromMiliseconds();

DateTime MilisecondToUtcDate(int64_t milliSec);
DateTime SecondToUtcDate(int64_t second);
DateTime DayToUtcDate(int day);
DateTime HourToUtcDate(int hours);
int64_t DateToUtcSecond(DateTime dateTime);
/// The first and the last Unix second of the date's day.
int64_t StartOfDay(DateTime date);
int64_t EndOfDay(DateTime date);
double GetSecondTillTomorrow(DateTime now);
/// `DateTime::Min` for a text that does not fit.
DateTime ParseStringToDate(std::string_view text, std::string_view format);

/// The local Monday and Sunday of this week. On a Sunday they are those of the coming week.
DateTime StartOfWeek();
DateTime EndOfWeek();
int ToIso8601Weeknumber(DateTime date);
/// Monday is 0.
int DayOffset(DayOfWeek weekDay);
int ParseSecondToMinute(int seconds);
int ParseSecondToHour(int seconds);

/// "02d05h" from one day on, "03:04:05" over one hour, and otherwise "59:59".
std::string ParseTimeSpanToString(TimeSpan span);
/// The same, but "2d".
std::string ParseTimeSpanToString2(TimeSpan span);
/// The hours may exceed 23.
std::string ParseTimeSpanToHHMMSS(TimeSpan span);
/// Whole hours are left out.
std::string ParseTimeSpanToMMSS(TimeSpan span);
/// With `checkNow`, a moment of today's local date shows its time alone.
std::string DateToString(DateTime date, bool checkNow = false, std::string_view customedFormat = {});

}  // namespace DateUtils
