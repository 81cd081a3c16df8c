/*
 * Checks random draws, shuffles and a sort by what they yield over many runs. Ranges are judged by
 * the set of values seen, shuffles by how often each order comes up. Copies of the generators,
 * taken beforehand, show whether a call has advanced them.
 */
#include <map>
#include <set>

#include "foundation/foundation_test.h"

namespace {

using namespace BexUtils;
using testing::ElementsAre;
using RandomUtils = FoundationTest;

std::set<int> Seen(const std::function<int()>& draw) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(draw());
    return seen;
}

TEST_F(RandomUtils, DrawsNeverReachTheirUpperEnd) {
    EXPECT_THAT(Seen([] { return RandomInt(3); }), ElementsAre(0, 1, 2));
    // Splitting at "-" swallows the signs, which leaves 3 and 6. With the separators of the next
    // case the minus survives, giving -1 up to but not including 1.
    EXPECT_THAT(Seen([] { return GetRandomFormDistance("-3--6"); }), ElementsAre(3, 4, 5));
    EXPECT_THAT(Seen([] { return GetRandomFormDistance("-1 to ~1", {"~", " to "}); }), ElementsAre(-1, 0));
    EXPECT_THAT(Seen([] { return GetRandomFormDistance("7-3"); }), ElementsAre(7));
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_THROW(RandomInt(-1), std::invalid_argument);
    EXPECT_EQ(GetRandomFormDistance("4"), 0);
    game.ExpectError("GetRandomFormDistance Error:");
}

TEST_F(RandomUtils, ShufflesAreFairAndEachKeepsToItsGenerator) {
    RandomGenerator untouched = GlobalRandom();
    std::map<std::string, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::string letters = "abc";
        ShuffleList(letters);
        ++orders[letters];
    }
    EXPECT_EQ(orders.size(), 6u);
    // Three letters have 6 orders, so 6000 shuffles should give each about 1000.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 100) << order;
    EXPECT_EQ(GlobalRandom().Value(), untouched.Value());

    untouched = SharedRandom();
    std::string letters = "abcdefgh";
    Shuffle(letters);
    EXPECT_NE(letters, "abcdefgh");
    EXPECT_EQ(SharedRandom().Value(), untouched.Value());
}

TEST_F(RandomUtils, TheSortComparesEveryPairOnce) {
    int numbers[] = {2, 5, 1, 4, 3};
    int calls = 0;
    BubbleSort(numbers, [&calls](int a, int b) { return ++calls, a > b; });
    EXPECT_THAT(numbers, ElementsAre(5, 4, 3, 2, 1));
    // Five numbers form 5 x 4 / 2 = 10 pairs.
    EXPECT_EQ(calls, 10);
}

}  // namespace
