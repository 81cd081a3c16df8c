// Splitting and editing texts, digests, identifiers and duration texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/ordered_map.h"

/// Every piece between separators, empty ones too; the empty text is one empty piece.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

namespace BexUtils {

// What does not read is skipped.

/// The pieces that are not empty, untrimmed.
std::vector<std::string> ParseStringToList(std::string_view text, char splitChar);
std::vector<int> ParseStringToListInt(std::string_view text, char splitChar);
/// From "1_10;2_20". A repeated key keeps its last value.
OrderedMap<int, int> ParseStringToDicInt(std::string_view text);
OrderedMap<int, float> ParseStringToDicInt_Float(std::string_view text);
/// The pieces between "|" by their position, empty ones too.
OrderedMap<int, std::string> ParseRewardPerTurn(std::string_view data);

/// The first `length` characters and "...", unless that would be no shorter.
std::string CropString(std::string_view source, int length);
std::string ReverseString(std::string_view text);

/// 32 lower-case hexadecimal digits.
std::string MD5Sum(std::string_view text);
/// A random version 4 UUID in its 36-character form. It takes nothing from the game's generators.
std::string GenerateUid();
std::string CreatLongUID();
/// The bytes of such an identifier as 22 characters of URL-safe Base64.
std::string CreatShortUID();

/// Format 0 is "01:02:05" or "02:05", format 1 is "1h 2m 5s "; any other gives the empty text.
std::string SecondsToHMS(int total, int format);
/// "1d 1h 5m ", or `format` with "{0}", "{1}" and "{2}" standing for days, hours and minutes, and
/// "{2:00}" for two digits at least. Throws `std::invalid_argument` for a format that does not read.
std::string MinutesToDHM(int total, std::optional<std::string_view> format = {});

/// Logs a coloured "OK" or "FAILED" and stops nothing.
void Assert(bool expression, std::string_view msgLabel, const Object* context = nullptr);
/// These two check nothing.
void AssertEquals(const auto&, const auto&, std::string_view, const Object* = nullptr) {}
void AssertNotEquals(const auto&, const auto&, std::string_view, const Object* = nullptr) {}

}  // namespace BexUtils
