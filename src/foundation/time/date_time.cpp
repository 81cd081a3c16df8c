/*
 * Converts between tick counts, calendar dates and formatted text. `Tokenize` cuts a format into
 * tokens, each a literal or a pointer to a field of `Clock`, and both directions share them:
 * `Parse` fills a `Clock` from the text and builds the moment from it, while `Format` derives a
 * `Clock` from the moment and prints its fields. Calendar arithmetic is left to `std::chrono`,
 * reached through `DayOf` and `StartOf`.
 */
#include "foundation/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>
#include <vector>

#include <fmt/core.h>

namespace chrono = std::chrono;

namespace {

using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// A tick is a tenth of a microsecond, so seven digits show a fraction in full.
constexpr size_t kFractionDigits = 7;
constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
constexpr std::string_view kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr std::string_view kHalves[] = {"AM", "PM"};

// The defaults stand for what a format leaves out. A `yearOfCentury` of -1 and an `hourOfHalf` of
// 0 make `Parse` leave `year` and `hour` as they are.
struct Clock {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0;  // ticks
    // The same again, as some formats show it.
    int yearOfCentury = -1;
    int weekday = 0;
    int hourOfHalf = 0;
    int half = 0;
};

/// One piece of a format: a literal, or a field shown as digits or as a name.
struct Token {
    // Used only when `field` is null.
    std::string_view literal;
    int Clock::* field = nullptr;
    size_t width = 0;  // 1 is one or two digits; for names, how much of them is shown
    int unit = 1;
    std::span<const std::string_view> names;
    int firstName = 0;

    // Months count from 1 and the other names from 0, so `firstName` turns a value into an index.
    std::string_view Name(int value) const { return names[value - firstName].substr(0, width); }
};

Token FieldToken(std::string_view run) {
    const size_t width = run.size();
    // Three letters give the short name and more give the full one: "MMM" is "Jan" and "MMMM" is
    // "January".
    const size_t nameWidth = width == 3 ? width : std::string_view::npos;
    const size_t upToTwo = std::min<size_t>(width, 2);
    switch (run.front()) {
        case 'y': return {.field = width > 2 ? &Clock::year : &Clock::yearOfCentury, .width = width};
        case 'M':
            if (width > 2)
                return {.field = &Clock::month, .width = nameWidth, .names = kMonths, .firstName = 1};
            return {.field = &Clock::month, .width = width};
        case 'd':
            if (width > 2) return {.field = &Clock::weekday, .width = nameWidth, .names = kWeekdays};
            return {.field = &Clock::day, .width = width};
        case 'H': return {.field = &Clock::hour, .width = upToTwo};
        case 'h': return {.field = &Clock::hourOfHalf, .width = upToTwo};
        case 'm': return {.field = &Clock::minute, .width = upToTwo};
        case 's': return {.field = &Clock::second, .width = upToTwo};
        case 't': return {.field = &Clock::half, .width = width, .names = kHalves};
        case 'f': {
            Token token{.field = &Clock::fraction, .width = std::min(width, kFractionDigits)};
            // The ticks that the last shown digit is worth: "fff" leaves four of seven digits out,
            // so `unit` becomes 10,000.
            for (size_t digit = token.width; digit < kFractionDigits; ++digit) token.unit *= 10;
            return token;
        }
        default: return {.literal = run};
    }
}

// Splits into runs of one repeated character and quoted pieces: "d 'of' MMM" gives the day, a
// space, "of", a space and the month. The tokens point into `format`, which must outlive them.
std::vector<Token> Tokenize(std::string_view format) {
    std::vector<Token> tokens;
    while (!format.empty()) {
        const bool isQuoted = format.front() == '\'';
        const size_t end = std::min(
            isQuoted ? format.find('\'', 1) : format.find_first_not_of(format.front()), format.size());
        tokens.push_back(isQuoted ? Token{.literal = format.substr(1, end - 1)}
                                  : FieldToken(format.substr(0, end)));
        // `isQuoted` adds 1 to step over the closing quote; the limit covers a quote that is never
        // closed.
        format.remove_prefix(std::min(end + isQuoted, format.size()));
    }
    return tokens;
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool ReadToken(std::string_view& text, const Token& token, Clock& clock) {
    if (!token.field) return Take(text, token.literal);
    int& value = clock.*token.field;
    if (!token.names.empty()) {
        // Leaves `value` at the first name that the text starts with, in exactly this letter case.
        for (value = token.firstName; value - token.firstName < std::ssize(token.names); ++value) {
            if (Take(text, token.Name(value))) return true;
        }
        return false;
    }
    // A fraction takes exactly its width, because a digit's place sets its worth. Other fields may
    // read up to two digits even at width 1, so "M" accepts both "7" and "12", and at most four.
    const size_t most = token.field == &Clock::fraction ? token.width : std::clamp<size_t>(token.width, 2, 4);
    const std::string_view digits = text.substr(0, std::min(text.find_first_not_of("0123456789"), most));
    value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    // Scales a short fraction to ticks: "5" read by "f" is 5 * 1,000,000, half a second.
    value *= token.unit;
    return digits.size() >= token.width && Take(text, digits);
}

chrono::sys_days DayOf(DateTime moment) {
    // Rounds down and not toward zero, so the last tick before 1970 falls on 31 December 1969.
    return chrono::floor<chrono::days>(chrono::sys_time<Ticks>(Ticks(moment.sinceEpoch.ticks)));
}

DateTime StartOf(chrono::sys_days day) {
    return {{Ticks(day.time_since_epoch()).count()}};
}

// The time is measured from the day's own midnight, so its parts are not negative before 1970
// either. On the 12-hour clock, hour 0 gives (0 + 11) % 12 + 1 = 12 and hour 13 gives 1.
Clock ClockOf(DateTime moment) {
    const chrono::year_month_day date = DayOf(moment);
    const TimeSpan time = moment - moment.Date();
    return {.year = int(date.year()),
            .month = static_cast<int>(unsigned(date.month())),
            .day = static_cast<int>(unsigned(date.day())),
            .hour = time.Hours(),
            .minute = time.Minutes(),
            .second = time.Seconds(),
            .fraction = static_cast<int>(time.ticks % TimeSpan::kTicksPerSecond),
            .yearOfCentury = int(date.year()) % 100,
            .weekday = static_cast<int>(moment.Weekday()),
            .hourOfHalf = (time.Hours() + 11) % 12 + 1,
            .half = time.Hours() / 12};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // About 3.2e11 seconds, or 3.2e18 ticks, which still fits into 64 bits. Infinities are cut to
    // it too.
    constexpr double kLongest = 10'000 * 366 * 86'400.0;
    // `clamp` would let NaN through, and there is no integer to round it to.
    if (std::isnan(seconds)) return {};
    return {std::llround(std::clamp(seconds, -kLongest, kLongest) * 1000) * kTicksPerMillisecond};
}

// Does not check its input. The month must be 1 to 12, but a day past the month's end runs on into
// the next: 30 February 2023 becomes 2 March. Hours, minutes and seconds are added up, so hour 24
// is the next midnight.
DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    return StartOf(chrono::year(year) / month / day) +
           TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format) {
    Clock clock;
    for (const Token& token : Tokenize(format)) {
        if (!ReadToken(text, token, clock)) return std::nullopt;
    }
    // A two-digit year wins over a four-digit one: 49 is 2049 and 50 is 1950.
    if (clock.yearOfCentury >= 0) clock.year = clock.yearOfCentury + (clock.yearOfCentury < 50 ? 2000 : 1900);
    // The remainder turns 12 into 0 before the half is added, so 12 AM is 0, 12 PM is 12 and 1 PM
    // is 13.
    if (clock.hourOfHalf > 0) clock.hour = clock.hourOfHalf % 12 + 12 * clock.half;

    const bool isDate = clock.year > 0 && (chrono::year(clock.year) / clock.month / clock.day).ok();
    // Upper limits are enough, since `ReadToken` takes no sign. They must be checked here because
    // `From` would carry the excess over.
    const bool isTime = clock.hour < 24 && clock.hourOfHalf <= 12 && clock.minute < 60 && clock.second < 60;
    if (!text.empty() || !isDate || !isTime) return std::nullopt;
    // The fraction is added as ticks, because `FromSeconds` would round it to milliseconds.
    return From(clock.year, clock.month, clock.day, clock.hour, clock.minute, clock.second) +
           TimeSpan{clock.fraction};
}

std::string DateTime::Format(std::string_view format) const {
    const Clock clock = ClockOf(*this);
    std::string text;
    for (const Token& token : Tokenize(format)) {
        if (!token.field) {
            text += token.literal;
        } else if (!token.names.empty()) {
            text += token.Name(clock.*token.field);
        } else {
            // The division drops digits without rounding: 1,234,567 ticks in "fff" give 123. The
            // width pads with zeros but cuts nothing, so month 12 in "M" stays 12.
            text += fmt::format("{:0{}}", clock.*token.field / token.unit, token.width);
        }
    }
    return text;
}

DateTime DateTime::Date() const {
    return StartOf(DayOf(*this));
}

DayOfWeek DateTime::Weekday() const {
    // Both encodings start with Sunday as 0, so the cast needs no table.
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

int DateTime::DayOfYear() const {
    // `Days` drops the time of day: noon on 1 February is 31.5 days after New Year, which gives
    // 32.
    return (*this - From(ClockOf(*this).year, 1, 1)).Days() + 1;
}
