// How the whole game rounds, prints and reads numbers. None of it depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// To the nearest whole number; a half goes to the even one.
double RoundHalfToEven(double value);
/// `RoundHalfToEven`, stopping at the limits of an `int`.
int RoundToInt(double value);

/// The shortest plain decimal that reads back as `value`: "3", "0.1", "1500000".
std::string NumberText(double value);
std::string NumberText(float value);

/// For `int`, `int64_t`, `float` and `double`; nothing for a text that is not one number in range.
/// A sign and surrounding blanks are allowed, and in a fraction also "," between the digits before
/// the "." and an exponent.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

namespace BexUtils {

/// True when they differ by strictly less than `diff`.
bool IsEqualFloat(float a, float b, float diff = 0.01f);

/// Pins the C library to "." as the decimal point, for the libraries that ask it.
void InitSystemCulture();

}  // namespace BexUtils
