// A regular expression over UTF-8 text that ignores letter case. Bytes that are not UTF-8 match nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

class Pattern {
public:
    /// The whole match, then each group; a group that took no part is empty.
    using Match = std::vector<std::string_view>;

    /// Throws `std::invalid_argument` for a broken expression.
    explicit Pattern(std::string_view expression);

    /// An expression for exactly `text`. Letters and digits stay as they are.
    static std::string Escape(std::string_view text);

    /// From left to right, without overlaps and without empty matches.
    std::vector<Match> FindAll(std::string_view text) const;
    std::string Replace(std::string_view text,
                        const std::function<std::string(const Match&)>& replacement) const;

private:
    std::shared_ptr<pcre2_real_code_8> _code;
};
