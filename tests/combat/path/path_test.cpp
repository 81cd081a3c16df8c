/*
 * Checks the arrows that mark paths on the ground. The drawer puts one at the start of each
 * segment and lets it slide, while the guide spreads arrows between two moving ends. Both sit on
 * one object, and the tests read the world positions of all live sprites.
 */
#include "combat/duel_test.h"
#include "combat/path/path_drawer.h"
#include "combat/path/path_guide.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace TD;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PathTest : public DuelTest {
protected:
    PathTest() {
        game.WriteAsset("templates/mark.json", R"({"components": {"SpriteRenderer": {}}})");
        game.WriteAsset("templates/arrow.json",
                        R"({"base": "mark", "components": {"PathArrow": {"_renderer": "."}}})");
        // Placed away from the origin, so that arrows laid relative to their parent would show up
        // at wrong positions.
        const auto object = game.SpawnJson(R"({"position": [9, 9], "components":
            {"PathDrawer": {"_arrowPrefab": "@arrow"}, "PathGuide": {"_arrowPrefab": "@mark"}}})");
        drawer = object->GetComponent<PathDrawer>();
        guide = object->GetComponent<PathGuide>();
    }

    static std::vector<Vec2> Arrows() {
        std::vector<Vec2> positions;
        for (const auto arrow : Live<SpriteRenderer>()) positions.push_back(PositionOf(arrow));
        return positions;
    }

    Ref<PathDrawer> drawer;
    Ref<PathGuide> guide;
    Ref<Transform> from = game.SpawnJson("{}")->GetTransform();
    Ref<Transform> to = game.SpawnJson(R"({"position": [0, 3.5]})")->GetTransform();
};

TEST_F(PathTest, SharedPointsGetOneArrowAndEachDrawingReplacesTheLast) {
    drawer->DrawBranchedPath({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}},
                              {},
                              {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}}});
    // The end of a path gets no arrow, so (4, 0) and (2, 2) are missing. The second branch adds
    // just (2, 1), as its earlier points are already marked.
    EXPECT_THAT(Arrows(), ElementsAre(IsAt(0, 0), IsAt(1, 0), IsAt(2, 0), IsAt(3, 0), IsAt(2, 1)));

    drawer->DrawPath({to, from});
    EXPECT_THAT(Arrows(), ElementsAre(IsAt(0, 3.5f)));
    // A single point has no segment, but the call still removes the previous arrow.
    drawer->DrawPath({from});
    EXPECT_THAT(Arrows(), IsEmpty());
}

TEST_F(PathTest, AnArrowSlidesAlongItsSegmentFadesAndJumpsBack) {
    drawer->DrawPath({from, to});
    const auto sprite = drawer->arrows.at(0)->GetComponent<SpriteRenderer>();
    // The arrow's own x axis points along the segment, here straight up.
    EXPECT_THAT(sprite->GetTransform().LocalToWorld().xAxis, IsAt(0, 1));

    Ticks(48);
    // It slides 0.5 in 2 seconds. After 1.5 seconds it is three quarters through, at 0.375 with an
    // alpha of 0.25.
    EXPECT_THAT(PositionOf(sprite), IsAt(0, 0.375f));
    EXPECT_EQ(sprite->GetColor(), kWhite.WithAlpha(0.25f));
    Ticks(16);
    EXPECT_THAT(PositionOf(sprite), IsAt(0, 0));
    EXPECT_EQ(sprite->GetColor(), kWhite);
}

TEST_F(PathTest, AGuideFollowsItsEndsAndReusesItsArrows) {
    guide->Show(from, to);
    // The whole part of the length gives the number of arrows, and the last one stands on the end:
    // 3.5 makes three, 1.9 makes one.
    EXPECT_THAT(Arrows(), ElementsAre(IsAt(0, 1), IsAt(0, 2), IsAt(0, 3.5f)));

    guide->Hide();
    to->SetPosition({-1.9f, 0, 0});
    guide->GetObject().SetActive(true);
    Ticks(5);
    EXPECT_THAT(Arrows(), ElementsAre(IsAt(-1.9f, 0)));
    to->SetPosition({2, 0, 0});
    Ticks(5);
    // Reuse decides which arrow stands where, so the order is left open.
    EXPECT_THAT(Arrows(), UnorderedElementsAre(IsAt(1, 0), IsAt(2, 0)));
    // Three is the largest number needed so far, which shows that none were made anew.
    EXPECT_EQ(guide->GetTransform().ChildCount(), 3);

    guide->Hide();
    guide->Show(from, nullptr);
    Ticks(1);
    EXPECT_TRUE(guide->IsLive());
    EXPECT_THAT(Arrows(), IsEmpty());

    guide->DestroyComponent();
    Ticks(2);
    // Both components share this object, so its child count shows that the guide took its arrows
    // with it.
    EXPECT_EQ(drawer->GetTransform().ChildCount(), 0);
}

}  // namespace
