/*
 * Rounds, prints and reads numbers with the standard character conversions, which ignore the
 * locale. Text to be read goes through `ParseNumber`, which strips blanks and checks how the
 * number starts, then to `ReadWhole` for integers or `ReadFraction` for fractions. `ReadFraction`
 * uses `ReadWhole` too, so in either case the number must take up the whole text.
 */
#include "foundation/utils/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <concepts>

#include "engine/math/math.h"

namespace {

template <std::floating_point T>
std::string ShortestText(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 as well, so it prints without its sign.
    if (value == 0) return "0";
    std::array<char, 384> text;  // the smallest double has 324 decimals
    return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed).ptr};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class T>
std::errc ReadWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // The pointer stops at the first character that does not fit, so "3x" fails although the 3 was
    // read. A number out of range is consumed whole and keeps its own error code.
    return result.ptr == end ? result.ec : std::errc::invalid_argument;
}

template <std::floating_point T>
std::optional<T> ReadFraction(std::string_view text) {
    // Declared outside the branch because `text` may view it until the last read below.
    std::string ungrouped;
    if (text.find(',') != std::string_view::npos) {
        // Commas go only from the part before the point or exponent: "1,234.5" becomes "1234.5",
        // while "1.2,3" keeps its comma and fails.
        const size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
        ungrouped = text.substr(0, wholeEnd);
        std::erase(ungrouped, ',');
        text = ungrouped.append(text.substr(wholeEnd));
    }
    T value;
    const std::errc error = ReadWhole(text, value);
    if (error == std::errc{}) return value;
    // Too small is out of range too, but rounds to 0.
    long double wide;
    // For a `float`, "1e-50" is below 1 here and gives 0, while "1e50" gives nothing. Malformed
    // text fails this second read too.
    if (ReadWhole(text, wide) == std::errc{} && std::abs(wide) < 1) return T{0};
    return std::nullopt;
}

}  // namespace

double RoundHalfToEven(double value) {
    // Relies on the default rounding mode, in which 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    return TruncateToInt(RoundHalfToEven(value));
}

std::string NumberText(double value) {
    return ShortestText(value);
}

std::string NumberText(float value) {
    return ShortestText(value);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

    // This also keeps out "inf" and "nan", which `from_chars` would take.
    const size_t first = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // At most one sign may come first. Without this check "+-5" would lose its plus below and read
    // as -5.
    if (first >= text.size() || !(IsDigit(text[first]) || text[first] == '.')) return std::nullopt;
    if (text.starts_with('+')) text.remove_prefix(1);

    if constexpr (std::floating_point<T>) {
        return ReadFraction<T>(text);
    } else {
        T value;
        return ReadWhole(text, value) == std::errc{} ? std::optional(value) : std::nullopt;
    }
}

// The template's body is in this source file, so a further type needs its own line here to link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

bool BexUtils::IsEqualFloat(float a, float b, float diff) {
    // A NaN on either side makes this false, and so do two equal infinities, whose difference is
    // NaN.
    return std::abs(a - b) < diff;
}

void BexUtils::InitSystemCulture() {
    std::setlocale(LC_NUMERIC, "C");
}
