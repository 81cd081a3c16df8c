/*
 * Pins how spans and dates turn into text and back, and where days and weeks begin and end. Most
 * checks are plain calls on fixed values. The local-time test first sets the process time zone and
 * the wall clock, because what counts as today depends on both.
 */
#include "foundation/time/date_utils.h"

#include "engine/core/time.h"
#include "foundation/foundation_test.h"

namespace {

using namespace DateUtils;
using Dates = FoundationTest;

TEST_F(Dates, CountdownsChangeFormAtAnHourAndADay) {
    const std::tuple<int, const char*, const char*> cases[] = {{5, "00:05", "00:05"},
                                                               {3600, "60:00", "60:00"},
                                                               {3660, "01:01:00", "01:01:00"},
                                                               {86400, "01d00h", "1d"},
                                                               {95 * 3600, "03d23h", "3d"}};
    // An hour sharp still reads as 60 minutes, while 3660 s gets an hour field. 95 h is 3 days and
    // 23 hours, of which the brief form keeps just the days.
    for (const auto& [seconds, full, brief] : cases) {
        EXPECT_EQ(ParseTimeSpanToString(TimeSpan::FromSeconds(seconds)), full);
        EXPECT_EQ(ParseTimeSpanToString2(TimeSpan::FromSeconds(seconds)), brief);
    }
    EXPECT_EQ(ParseTimeSpanToHHMMSS(TimeSpan::FromSeconds(26 * 3600 + 184)), "26:03:04");
}

TEST_F(Dates, DaysAndWeeks) {
    const DateTime late = DateTime::From(1970, 1, 2, 23, 59, 30);
    EXPECT_EQ(StartOfDay(late), 86400);
    EXPECT_EQ(EndOfDay(late), 2 * 86400 - 1);
    EXPECT_EQ(GetSecondTillTomorrow(late), 30);
    // Hour -1 is 23:00 on 31 December 1969, so the day start has to round down to -86400, not
    // towards zero.
    EXPECT_EQ(StartOfDay(HourToUtcDate(-1)), -86400);
    EXPECT_EQ(DateToUtcSecond(DayToUtcDate(30'000)), 2'592'000'000);
    // ISO weeks belong to the year of their Thursday: this Sunday still counts to 2020, and the
    // Monday below already to 2025.
    EXPECT_EQ(ToIso8601Weeknumber(DateTime::From(2021, 1, 3)), 53);
    EXPECT_EQ(ToIso8601Weeknumber(DateTime::From(2024, 12, 30)), 1);
}

TEST_F(Dates, TodayAndThisWeekAreLocal) {
    // POSIX zone strings count west as positive, so -13 means 13 hours ahead of UTC.
    setenv("TZ", "EAST-13", 1);
    tzset();
    // Saturday noon in UTC is early on Sunday there.
    Time::SetWallClock(static_cast<double>(DateToUtcSecond(DateTime::From(2030, 1, 5, 12))) + 0.75);
    EXPECT_EQ(UTCNow(), DateTime::From(2030, 1, 5, 12));
    EXPECT_EQ(UtcMilisecondNow() % 1000, 750);
    EXPECT_EQ(StartOfWeek(), DateTime::From(2030, 1, 7));
    EXPECT_EQ(EndOfWeek(), DateTime::From(2030, 1, 13));
    EXPECT_EQ(DateToString(DateTime::From(2030, 1, 6, 14, 5), true), "14:05");
    EXPECT_EQ(DateToString(DateTime::From(2030, 1, 5, 14, 5), true), "01/05/2030 14:05");
}

TEST_F(Dates, FormatsReadWhatTheyWrite) {
    const char* format = "ddd d MMMM yy 'at' h:mm tt";
    const DateTime moment = DateTime::From(2031, 3, 4, 12, 7);
    EXPECT_EQ(DateToString(moment, false, format), "Tue 4 March 31 at 12:07 PM");
    EXPECT_EQ(ParseStringToDate("Tue 4 March 31 at 12:07 PM", format), moment);
    EXPECT_EQ(ParseStringToDate("13/01/2030", "MM/dd/yyyy").Format("yyyy-MM-dd"), "0001-01-01");
}

}  // namespace
