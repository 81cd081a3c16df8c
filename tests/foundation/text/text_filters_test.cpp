/*
 * Checks tag expansion, bad-word filtering and the character rules for names, comparing whole
 * output strings. Registered tags and the word list outlive a single call, so the order of calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "foundation/text/bad_word_extension.h"
#include "foundation/text/text_markup.h"

namespace {

TEST(Markup, ExpandsRegisteredTagsInOrder) {
    // The flag allows inner text. Without it a pair such as <n.x>in</n.x> is left as it stands.
    TextMarkup::Register("b", true, [](const TextMarkupToken& tag) { return "[" + tag.InnerText + "]"; });
    TextMarkup::Register("n.x", false, [](const TextMarkupToken& tag) {
        return tag["Größe"].value_or("none") + std::to_string(tag.GetInteger("count", -1));
    });
    // Tag and attribute names ignore case, and the dot in n.x is literal, so <nax/> stays. An
    // inner text with a line break, or an attribute given twice, leaves the tag unexpanded without
    // stopping the tags after it.
    const std::pair<const char*, const char*> cases[] = {
        {"a<b>xy</b>c<B/><b>z</B>", "a[xy]c[][z]"},
        {"<b>two\nlines</b>", "<b>two\nlines</b>"},
        {R"(<b><n.x GRÖßE = "a b" count=" 12" /></b>)", "[a b12]"},
        {R"(<n.x count="1.5"/><nax/><n.x>in</n.x>)", "none-1<nax/><n.x>in</n.x>"},
        {R"(<b a="1" A="2"/><b/>)", R"(<b a="1" A="2"/>[])"},
        {"\xff<b/>", "\xff[]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TextMarkup::Execute(text), expected);
}

TEST(BadWords, AreFoundThroughPunctuationAndTakenLiterally) {
    using namespace BadWordExtension;
    EXPECT_EQ(FilterBadwords("dog"), "dog");
    const auto list =
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"dog", "a.c", "x(", ""});
    Init(list);
    // Punctuation may follow each letter, which catches "D.o-g". The leading word boundary spares
    // "hotdog", while "doggy" loses its first three letters.
    EXPECT_EQ(AddRegex("a1"), R"(\b(a(["!#$%&'()*+,./:;<=>?@^_`~-]*)1(["!#$%&'()*+,./:;<=>?@^_`~-]*))\b?)");
    EXPECT_EQ(FilterBadwords("my D.o-g doggy hotdog abc a.c x( chó"),
              "my *beep* *beep*gy hotdog abc *beep* *beep* chó");
    EXPECT_FALSE(IsContainBadwords("CHÓ"));
    // The filter shares this list, so a word added after Init counts without another call.
    list->push_back("chó");
    EXPECT_TRUE(IsContainBadwords("CHÓ"));
}

TEST(PlayerNames, AreCheckedCharacterByCharacter) {
    using namespace BadWordExtension;
    EXPECT_TRUE(IsMatchAcceptChars("Bàn Ghế 1"));
    EXPECT_FALSE(IsMatchAcceptChars("a,b"));
    // A lone lead byte is not a character and is refused.
    EXPECT_FALSE(IsMatchAcceptChars("\xc3"));
    EXPECT_TRUE(IsContainsSpecialCharacter("abc é"));
    EXPECT_FALSE(IsContainsSpecialCharacter("a!b"));
}

}  // namespace
