// The few things done to UTF-8 text character by character. Bytes that are not UTF-8 pass through.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utf8 {

std::vector<std::string_view> Characters(std::string_view text);

/// Without the Unicode white space at both ends.
std::string_view Trim(std::string_view text);

/// A file's content as UTF-8: a byte-order mark is dropped, and one of UTF-16 or UTF-32 is obeyed.
std::string FromFileBytes(std::string_view bytes);

}  // namespace Utf8
