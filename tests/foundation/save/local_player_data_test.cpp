/*
 * Exercises the local stores for currencies, statistics and the account, from loading through
 * updates to what a later process finds. Init has to finish before the stores are used, and raw
 * save texts are written ahead of it so that it loads them. Checks compare the models in memory,
 * the save data and what listeners and log hooks hear.
 */
#include "engine/core/time.h"
#include "foundation/foundation_test.h"
#include "foundation/save/number_stores.h"

namespace {

using namespace LocalPlayerData;
using testing::ElementsAre;
using testing::Pair;

struct LocalSaves : FoundationTest {
    // Takes the result at once, so loading is over before the test goes on.
    static void Start(std::vector<CurrencyUpdateData> initial = {}) { Init(std::move(initial)).Result(); }
};

TEST_F(LocalSaves, ModelsLoadInTheNextProcessWithTheirVersion) {
    // This runs in both processes. The first of two entries for a name wins, and a saved value
    // beats the starting one: Gold is 5 at first but 0.1 after the restart.
    Start({{"Gold", 5}, {"Gold", 6}});
    if (game.Restarts() == 0) {
        EXPECT_EQ(Currencies().GetCurrency("Gold"), 5);
        EXPECT_FALSE(SaveData::Exists("Currency").Result());
        // Within an update the last entry for a name wins, so Gem becomes 3. InitCurrency then
        // leaves Gem alone and adds the absent Ore.
        Currencies().UpdateCurrency({{"Gold", 0.1}, {"Gem", 2}, {"Gem", 3}});
        Currencies().UpdateCurrency(std::vector<CurrencyUpdateData>{});
        Currencies().InitCurrency({{"Gem", 9}, {"Ore", 4}});
        SetAccountInfo("id", LoginType::CustomId, "me");

        // Pause keeps the 99 out of the save, and the next process reads Ore as 4.
        Pause = true;
        Currencies().UpdateCurrency(CurrencyUpdateData{"Ore", 99});
        return game.Restart();
    }
    EXPECT_THAT(Entries(Currencies().GetCurrencies({"Gold", "Gem", "Ore", "Tin"})),
                ElementsAre(Pair("Gold", 0.1), Pair("Gem", 3), Pair("Ore", 4), Pair("Tin", 0)));
    // Versions do not count entries: the first update alone carried three.
    EXPECT_EQ(Currencies().Model().Version, 2);
    EXPECT_EQ(GetPlayFabId() + GetCustomId() + EnumName(GetLoginType()), "idmeCustomId");
}

TEST_F(LocalSaves, UnreadableDataIsLoggedAndMissingFieldsTakeDefaults) {
    SaveData::SaveText("Currency", R"({"Version": 4, "Currencies": {"Gold": "much"}})");
    // An unknown field is ignored and the absent map takes its default. Version starts at the
    // largest int, and Save must leave it there rather than overflow.
    SaveData::SaveText("Statistic", R"({"Version": 2147483647, "Retired": true})");
    SaveData::SaveText("Account", "null");
    Start();
    game.ExpectError("Load Data Error Currency");
    // One unreadable value discards the whole model, so Version is 0 and not the 4 in the text.
    EXPECT_EQ(Currencies().Model().Version, 0);
    EXPECT_EQ(GetLoginType(), LoginType::None);
    Statistics().Save();
    EXPECT_EQ(Statistics().Model().Version, std::numeric_limits<int>::max());
}

TEST_F(LocalSaves, AHolderHasNoModelUntilItIsLoadedUnderAKey) {
    EXPECT_THROW(Currencies(), std::logic_error);
    Start();
    Reset();
    // Currencies() still returns its holder after Reset, as the SetPlayFabModel call below relies
    // on. It is reading without a model that throws.
    EXPECT_THROW(Currencies().GetCurrency("Gold"), std::logic_error);

    PlayerBase<CurrenciesModel> keyless("");
    keyless.Load().Result();
    EXPECT_FALSE(keyless.GetLocalModel());

    CurrenciesModel given;
    given.Currencies["Gem"] = 3;
    Currencies().SetPlayFabModel(given);
    // The store holds its own copy, so this later edit does not reach it. Setting a model this way
    // also writes no save data.
    given.Currencies["Gem"] = 4;
    EXPECT_EQ(Currencies().GetCurrency("Gem"), 3);
    EXPECT_FALSE(SaveData::Exists("Currency").Result());
}

TEST_F(LocalSaves, ACurrencyHandleAnnouncesBeforeItWritesAndLogsWithAReason) {
    Start({{"Gold", 10}});
    LocalCurrency gold("Gold");
    const Object listener;
    std::vector<std::string> heard;
    // The listener reads the store during the event and still finds the old amount: the change
    // from 10 to 0 is heard while 10 is stored.
    gold.OnValueChange.Add(&listener, [&](double from, double to) {
        heard.push_back(fmt::format("{}>{} stored {}", from, to, Currencies().GetCurrency("Gold")));
    });
    // The hooks take whole numbers, so 1.75 earned with 4.25 left is logged as 1 and 4.
    LocalCurrency::LogEarn = LocalCurrency::LogSpend = [&](auto name, int moved, int left, auto reason) {
        heard.push_back(fmt::format("{} {} {} {}", name, moved, left, reason));
    };

    // Taking nothing, taking more than is left and adding a negative amount do nothing and are not
    // announced. Spending the exact balance is allowed.
    EXPECT_FALSE(gold.Subtract(0, "none"));
    EXPECT_TRUE(gold.Subtract(10, "shop"));
    EXPECT_FALSE(gold.Subtract(1, "shop"));
    gold.Add(-1, "none");
    gold.Add(2.5, "");
    gold.Add(1.75, "gift");
    EXPECT_THAT(heard, ElementsAre("10>0 stored 10", "Gold 10 0 shop", "0>2.5 stored 0",
                                   "2.5>4.25 stored 2.5", "Gold 1 4 gift"));
}

TEST_F(LocalSaves, StatisticsAreStampedUpToTheLargestInteger) {
    Start();
    Statistics().UpdateStatistic({{"Wins", 1}, {"Kills", 7}}, true);
    // 5e9 seconds is beyond INT32_MAX, so the stamp for Wins stops at the largest int. Kills keeps
    // its first stamp, because the update through its handle writes none.
    Time::SetWallClock(5e9);
    Statistics().UpdateStatistic({{"Wins", 2}}, true);
    LocalStatistic kills("Kills");
    kills.Update(kills.Value() + 1);
    EXPECT_THAT(Entries(Statistics().Model().Statistics),
                ElementsAre(Pair("Wins", 2), Pair("WinsTime", std::numeric_limits<int>::max()),
                            Pair("Kills", 8), Pair("KillsTime", Game::kStartOfTime)));
    EXPECT_EQ(Statistics().Model().Version, 3);
}

}  // namespace
