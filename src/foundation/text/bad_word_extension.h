// Finds and masks listed words, and checks the characters of a name that a player has entered.
//
// A word is found at the start of a word, in any letter case, with any punctuation after each of
// its letters, and also where it only begins a longer word.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace BadWordExtension {

/// The list is shared, so later changes to it count. An absent or empty one changes nothing.
void Init(std::shared_ptr<const std::vector<std::string>> badWords);
bool initialized();

/// The expression that finds `word`.
std::string AddRegex(std::string_view word);
bool IsContainBadwords(std::string_view input);
std::string FilterBadwords(std::string input);

/// Whether it holds only spaces, digits, Latin and Vietnamese letters, "^", "_" and "~".
bool IsMatchAcceptChars(std::string_view input);
/// The opposite of what its name says: true when there is no ASCII punctuation in it.
bool IsContainsSpecialCharacter(std::string_view input);

}  // namespace BadWordExtension
