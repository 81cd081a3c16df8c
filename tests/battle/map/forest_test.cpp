/*
 * Runs a small map and watches its rows of trees being cut, pulsing, shaking and blinking. The map
 * cuts its rows in order, and the row that is next is the one that pulses and shakes. Cut waits
 * for the task of ExpandLand, which is over before the trees have fallen, so tests that need free
 * land run on for a while. What the trees do is read from the scale, colour and position of named
 * scene objects.
 */
#include "battle/map/eye_blink.h"
#include "battle/map/row_tree.h"
#include "battle/map/single_tree.h"
#include "battle/map/small_map_test.h"
#include "engine/render/sprite_renderer.h"
#include "support/sound_log.h"

namespace {

class Forest : public SmallMapTest {
protected:
    bool Cut() {
        const Task<bool> cut = map->ExpandLand();
        game.RunUntil([&] { return cut.IsOver(); });
        return cut.Result();
    }

    float HeightOf(std::string_view path) const { return game.Find(path).GetTransform().Position().y; }
    Vec3 ScaleOf(std::string_view path) const { return game.Find(path).GetTransform().LocalScale(); }
    Color ColorOf(std::string_view path) const { return game.Find<SpriteRenderer>(path)->GetColor(); }

    // Steps before it looks, so the state at the time of the call does not count. A false result
    // means that the condition held in no frame of the span.
    bool HappensWithin(float seconds, const std::function<bool()>& happens) {
        for (float time = 0; time < seconds; time += Game::kFrame) {
            game.Step();
            if (happens()) return true;
        }
        return false;
    }
};

TEST_F(Forest, IsCutRowByRowButForTheLast) {
    MakeMap();
    const Task<bool> first = map->ExpandLand();
    // A second cut during the first is refused at once, without a frame being run.
    EXPECT_FALSE(map->ExpandLand().Result());
    game.RunUntil([&] { return first.IsOver(); });
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(map->GetCurrentTree(), game.Find<RowTree>("Row1"));
    EXPECT_NEAR(HeightOf("Waves"), 8.2f, 1e-3f);

    EXPECT_TRUE(Cut());
    // Two of the three rows have been cut. The last cannot be, so the map has no current tree and
    // row 12 keeps its buildings.
    EXPECT_FALSE(Cut());
    EXPECT_FALSE(map->GetCurrentTree());
    game.Run(2);
    EXPECT_NEAR(HeightOf("Fog"), 7.4f, 1e-3f);
    EXPECT_EQ(HeightOf("Waves"), HeightOf("Max"));
    EXPECT_FALSE(Cell(0, 11).HasBuilding());
    EXPECT_TRUE(Cell(0, 12).HasBuilding());
}

TEST_F(Forest, AWideAxeStopsAtTheLastRow) {
    MakeMap(R"("_rowTreeExpand": 3)");
    EXPECT_TRUE(Cut());
    // Three rows are asked for, but only the two before the last are cut.
    EXPECT_EQ(map->ExpandedIndex(), 2);
    EXPECT_FALSE(game.Find<RowTree>("Row2")->IsExpanding());
    game.Step();
    EXPECT_NEAR(HeightOf("Fog"), 7.4f, 1e-3f);
}

TEST_F(Forest, RoutesMoveAtOnceAndTheLandIsFreeWhenTheTreesHaveFallen) {
    MakeMap();
    SoundLog sounds;
    Cut();
    // Starting a row that is already falling must change nothing; a second start would show as
    // extra blows in the sound log below.
    game.Find<RowTree>("Row0")->StartExpand();
    EXPECT_EQ(map->GetGridPositionFromWorld(RouteOf("Mice").front()).y, 12);
    EXPECT_FALSE(Arrows().empty());

    game.Run(0.8f);
    EXPECT_EQ(ColorOf("Row0/Right").a, 0);
    // The trees are invisible by now, but their cells stay taken until the row is switched off.
    EXPECT_TRUE(Cell(0, 8).HasBuilding());
    game.Run(0.3f);
    EXPECT_FALSE(Cell(0, 8).HasBuilding());
    EXPECT_FALSE(game.Find("Row0").IsActive());
    EXPECT_EQ(sounds.Take().size(), 2u) << "one blow a tree";
}

TEST_F(Forest, TheNextRowPulsesUntilTheAxeIsPutDown) {
    MakeMap();
    map->HighlightTree();
    game.Run(0.25f);
    EXPECT_NEAR(ScaleOf("Row0/Left").x, 1.1f, 0.01f);
    EXPECT_LT(ColorOf("Row0/Left").r, 0.1f);
    EXPECT_EQ(ColorOf("Row1/Left"), kWhite);

    const auto pulses = [&] { return ScaleOf("Row0/Left").x != 1 || ColorOf("Row0/Left") != kWhite; };
    map->UnhighlightTree();
    game.Run(0.3f);
    map->HighlightTree();
    // The rhythm counts from the first highlight. 0.55 s have passed since then, so the next pulse
    // falls after about 1.05 s and before 1.25 s. A fresh start would pulse straight away.
    EXPECT_FALSE(HappensWithin(0.5f, pulses)) << "picked up again, it keeps its one rhythm";
    EXPECT_TRUE(HappensWithin(0.2f, pulses));

    map->UnhighlightTree();
    game.Run(0.55f);
    // With the axe down, the pulse under way may end, but no other follows.
    EXPECT_FALSE(HappensWithin(2, pulses));
}

TEST_F(Forest, OnlyTheNextRowShakesAtAnEnemyBesideIt) {
    MakeMap();
    const auto enemy =
        game.SpawnJson(R"({"base": "small_map/building", "components": {"Unit": {"_teamId": "Mouse"}}})");
    enemy->GetComponent<TD::Unit>()->Play();
    const auto shakesAt = [&](std::string_view tree, int x, int y) {
        enemy->GetTransform().SetPosition(At(x, y));
        // Lets a shake begun at the former position end, so that one seen afterwards belongs to
        // this position.
        game.Run(1.7f);
        return HappensWithin(0.7f, [&] { return game.Find<SingleTree>(tree)->IsShaking(); });
    };
    for (const int x : {0, 1, 2}) EXPECT_TRUE(shakesAt("Row0/Left", x, 8)) << x;
    EXPECT_FALSE(shakesAt("Row0/Left", 3, 8));
    EXPECT_FALSE(shakesAt("Row0/Left", 1, 9));
    EXPECT_EQ(game.Find("Row0/Left").GetTransform().LocalRotation(), kNoRotation);

    EXPECT_FALSE(shakesAt("Row1/Left", 1, 10));
    // The same place that left Row1 still now makes it shake, because the cut has made it the next
    // row.
    Cut();
    EXPECT_TRUE(shakesAt("Row1/Left", 1, 10));
}

TEST_F(Forest, EyesBlinkUntilTheirRowIsCut) {
    MakeMap();
    game.Find<RowTree>("Row0")->BlinkEyes();
    game.Run(0.5f);
    EXPECT_EQ(ScaleOf("Row0/Eyes").y, 1);
    // Leaves off in a frame with the eyes shut. After the cut they have to stay so, for longer
    // than the wait allowed for a blink here.
    EXPECT_TRUE(HappensWithin(5.5f, [&] { return ScaleOf("Row0/Eyes").y == 0; }));

    Cut();
    EXPECT_FALSE(HappensWithin(6, [&] { return ScaleOf("Row0/Eyes").y != 0; }));
}

}  // namespace
