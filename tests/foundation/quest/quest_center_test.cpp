/*
 * Reports quest progress by action and checks it on two sides: the points read back from the saved
 * "Daily" model and the changes passed to the callback. The fixture registers both under the same
 * name before a test adds its items to the shared model.
 */
#include "foundation/quest/quest_center.h"

#include "foundation/foundation_test.h"
#include "foundation/save/local_player_data.h"

using testing::ElementsAre;
using namespace QuestCenter;

namespace {

// The fixture is an Object as well, so that it can register itself as the listener.
class Quests : public FoundationTest, public Object {
protected:
    Quests() {
        AddModel("Daily", model);
        AddCallBack("Daily", this, &Quests::Hear);
    }

    void Hear(const std::string&, int change) { heard.push_back(change); }
    // Reads the stored copy, so a count that reached only the model in memory would not pass.
    static int SavedPoints(const std::string& quest) {
        return LocalPlayerData::GetPlayerData<QuestModel>("Daily").Result()->DctItems[quest].Point;
    }

    std::shared_ptr<QuestModel> model = std::make_shared<QuestModel>();
    std::vector<int> heard;
};

TEST_F(Quests, CountByTheirRule) {
    model->DctItems["q"] = {.Action = "kill", .MaxStreakPoint = 20};
    // The steps build on each other, so their order matters. The best record takes 9 to 12, the
    // streak then restarts the count at 3, and a streak of 2 cannot lower the 20 that has reached
    // MaxStreakPoint.
    const std::tuple<void (*)(const std::string&, int), int, int> steps[] = {
        {AddQuestPoint, 4, 4},        {SetQuestPoint, 4, 4},
        {SetQuestPoint, 9, 9},        {AddQuestBestRecord, 12, 12},
        {AddQuestStreakPoint, 3, 3},  {AddQuestStreakPoint, 20, 20},
        {AddQuestStreakPoint, 2, 20}, {AddQuestPoint, INT32_MAX, INT32_MAX}};
    for (const auto& [report, point, expected] : steps) {
        report("kill", point);
        EXPECT_EQ(SavedPoints("q"), expected);
    }
    // Setting 9 over 4 is heard as 5, but the best record of 12 over 9 is heard as 12. Steps that
    // leave the points alone are silent.
    EXPECT_THAT(heard, ElementsAre(4, 5, 12, 3, 20, INT32_MAX));
}

TEST_F(Quests, CountOnlyInsideTheirWindow) {
    const auto now = static_cast<int64_t>(Game::kStartOfTime);
    model->DctItems["early"] = {.Action = "kill", .StartTime = now + 1};
    model->DctItems["late"] = {.Action = "kill", .EndTime = now - 1};
    model->DctItems["other"] = {.Action = "build"};
    AddQuestPoint("kill", 1);
    EXPECT_EQ(model->Version, 0);

    model->CanSaveAsModel = false;
    // Both ends of the window count as inside. With CanSaveAsModel off the listener still hears
    // the point, while Version stays 0.
    model->DctItems["last"] = {.Action = "kill", .StartTime = now, .EndTime = now};
    AddQuestPoint("kill", 1);
    EXPECT_EQ(model->Version, 0);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(Quests, SkipAnItemAtTheCapAndSaveTheRest) {
    model->DctItems["before"] = {.Action = "kill", .Point = INT32_MAX - 7};
    model->DctItems["full"] = {.Action = "kill", .Point = INT32_MAX};
    model->DctItems["after"] = {.Action = "kill"};
    // Adding 10 to INT32_MAX - 7 stops at INT32_MAX instead of wrapping. The item already at the
    // cap keeps UpdateTime 0 and does not end the pass over the others.
    AddQuestPointHasCheckPointInput("kill", 10);
    EXPECT_EQ(SavedPoints("before"), INT32_MAX);
    EXPECT_EQ(SavedPoints("after"), 10);
    EXPECT_EQ(model->DctItems["full"].UpdateTime, 0);
}

}  // namespace
