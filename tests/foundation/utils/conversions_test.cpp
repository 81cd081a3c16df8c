/*
 * Pins down the small conversion helpers with exact values: numbers, delimited lists, texts,
 * durations, identifiers and colours. Most take a value and return one, so the cases are
 * independent; a few also log, and those entries are checked as well.
 */
#include <set>

#include "foundation/foundation_test.h"
#include "foundation/utils/color_utils.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/text_utils.h"

namespace {

using namespace BexUtils;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::Pair;
using Conversions = FoundationTest;

TEST_F(Conversions, NumbersPrintShortAndRoundToEven) {
    // Prints the fewest digits that read back as the same value of its type, so a float 0.1 stays
    // short while 0.1 + 0.2 needs 17 digits. Negative zero loses its sign.
    EXPECT_THAT((std::vector{NumberText(3.0), NumberText(0.1f), NumberText(0.1 + 0.2), NumberText(1.5e7f),
                             NumberText(-0.0)}),
                ElementsAre("3", "0.1", "0.30000000000000004", "15000000", "0"));
    EXPECT_EQ(ParseNumber<double>(NumberText(-5e-324)), -5e-324);
    // Ties go to the even neighbour, 2.5 to 2 and 3.5 to 4. Values out of range stop at the int
    // limit.
    EXPECT_THAT((std::vector{RoundToInt(2.5), RoundToInt(3.5), RoundToInt(-2.5), RoundToInt(1e12)}),
                ElementsAre(2, 4, -2, std::numeric_limits<int>::max()));
    // The difference must be smaller than the tolerance; an equal one does not pass.
    EXPECT_FALSE(IsEqualFloat(0, 0.01f, 0.01f));
}

TEST_F(Conversions, ListsAndMapsSkipWhatDoesNotRead) {
    EXPECT_THAT(ParseStringToList(";a ;;b;", ';'), ElementsAre("a ", "b"));
    EXPECT_THAT(ParseStringToListInt("1, -2 ,x,,3.5", ','), ElementsAre(1, -2));
    // The empty, three-part and non-numeric entries are dropped. For the repeated key 1 the last
    // value, 7, wins.
    EXPECT_THAT(Entries(ParseStringToDicInt("1_2;;3_4_5;6_x;1_7")), ElementsAre(Pair(1, 7)));
    EXPECT_THAT(Entries(ParseStringToDicInt_Float("1_0.5;0.5_1")), ElementsAre(Pair(1, 0.5f)));
    // Unlike the lists above, this keeps empty pieces, because a piece's position is its key.
    EXPECT_THAT(Entries(ParseRewardPerTurn("a||b")), ElementsAre(Pair(0, "a"), Pair(1, ""), Pair(2, "b")));
    EXPECT_TRUE(ParseRewardPerTurn("").empty());
}

TEST_F(Conversions, TextsAndDurations) {
    // Lengths count characters, not bytes. Nine are cut to five plus dots, but eight stay, as five
    // plus three dots would be no shorter. The 80-digit MD5 input spans more than one 64-byte
    // block. 1505 minutes are one day of 1440 plus 65, hence 1:05, and doubled braces print as
    // single ones.
    const std::pair<std::string, const char*> cases[] = {
        {CropString("ééééééééé", 5), "ééééé..."},
        {CropString("éééééééé", 5), "éééééééé"},
        {ReverseString("aé🐭"), "🐭éa"},
        {MD5Sum(""), "d41d8cd98f00b204e9800998ecf8427e"},
        {MD5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {MD5Sum("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
         "57edf4a22be3c955ac49da2e2107b67a"},
        {SecondsToHMS(3725, 0), "01:02:05"},
        {SecondsToHMS(59, 0), "00:59"},
        {SecondsToHMS(3605, 1), "1h 5s "},
        {SecondsToHMS(3725, 2), ""},
        {MinutesToDHM(1440), "1d 0m "},
        {MinutesToDHM(1505, "{{{0}}} {1}:{2:00}"), "{1} 1:05"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_THROW(MinutesToDHM(1, "{3}"), std::invalid_argument);

    // A failed Assert logs at Info level and lets the program go on.
    Assert(false, "Gate", SceneObject::Create("Wall").Get());
    EXPECT_EQ(game.CountLogged(
                  LogLevel::Info,
                  "[SceneObject]</color></b> <i><color=#ffff00>Gate</color></i>: <b><color=#ff5655>FAILED"),
              1);
}

TEST_F(Conversions, IdentifiersAreWellFormedAndDiffer) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        EXPECT_THAT(*seen.insert(GenerateUid()).first,
                    MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        // 16 bytes in URL-safe base64 make 22 characters. The ninth starts with the version bits
        // 0100, which allows Q to T, and the last carries two bits, which allows A, Q, g or w.
        EXPECT_THAT(*seen.insert(CreatShortUID()).first,
                    MatchesRegex("[A-Za-z0-9_-]{8}[Q-T][A-Za-z0-9_-]{12}[AQgw]"));
    }
    // The set drops duplicates, so 100 entries mean that no identifier came twice.
    EXPECT_EQ(seen.size(), 100u);
}

TEST_F(Conversions, Colours) {
    EXPECT_EQ(HexToColor("#ff8000", 51), (Color{1, 128.f / 255, 0, 0.2f}));
    EXPECT_EQ(HexToColor("FF8000cc"), HexToColor("#FF8000"));
    // Channels are clamped to 0 and 1 first, 0.5 rounds to 0x80, and alpha is left out.
    EXPECT_EQ(ColorToInt({2, 0.5f, -1, 0}), 0xFF8000);
    EXPECT_EQ(HexToInt("#0000fe"), 254);
    EXPECT_THROW(HexToInt("#fe"), std::invalid_argument);

    EXPECT_EQ(ColorToHex(IntToColor(0xAB)), "#0000AB");
    game.ExpectError("#0000AB");
    // Seven digits are malformed, so the result is opaque white despite the alpha of 0, and the
    // text is logged.
    EXPECT_EQ(HexToColor("#FF8000c", 0), kWhite);
    game.ExpectError("#FF8000c");
    game.ExpectError("hexadecimal");
}

}  // namespace
