/*
 * Checks the places that layout groups give their children and the moments at which they give
 * them. The tests show or load a small scene, let a frame pass and measure rectangles on the
 * screen, with y going up. A plate that grows with its wrapped text is checked in the same way.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas_test.h"
#include "engine/canvas/canvas_text.h"

namespace {

using Layouts = CanvasTest;

TEST_F(Layouts, AGroupPlacesItsActiveChildren) {
    // The group is 400 x 300 at the origin, First is 100 x 100 and Last 200 x 50. In the first
    // case the row takes 100 + 10 + 200 = 310, so it starts at (400 - 310) / 2 = 45 and Last at
    // 155. In the last case a cell of 500 is wider than the group, which still gets one column:
    // two rows of 40 centred in 300 start at 150 and 110.
    const struct {
        std::string group;
        Rect first, last;
    } cases[] = {
        {R"("HorizontalLayout": {"Spacing": 10})", {45, 100, 100, 100}, {155, 125, 200, 50}},
        {R"("HorizontalLayout": {"Alignment": "LowerRight", "Padding": [5, 7]})",
         {95, 7, 100, 100},
         {195, 7, 200, 50}},
        {R"("HorizontalLayout": {"Spacing": 20, "Divide": true})", {0, 100, 190, 100}, {210, 125, 190, 50}},
        {R"("VerticalLayout": {"Alignment": "UpperLeft", "Stretch": true})",
         {0, 200, 400, 100},
         {0, 150, 400, 50}},
        {R"("GridLayout": {"Cell": [195, 40], "Spacing": [10, 10]})", {0, 130, 195, 40}, {205, 130, 195, 40}},
        {R"("GridLayout": {"Cell": [500, 40], "Alignment": "MiddleLeft"})",
         {0, 150, 500, 40},
         {0, 110, 500, 40}},
    };
    for (const auto& [group, first, last] : cases) {
        SCOPED_TRACE(group);
        const Ref<Canvas> screen =
            Show(R"({"name": "Group", "anchor": [0, 0], "pivot": [0, 0], "size": [400, 300],
            "components": {)" +
                 group + R"(}, "children": [
                {"name": "First", "pivot": [1, 0]}, {"name": "Off", "active": false},
                {"name": "Free", "components": {"IgnoreLayout": {}}}, {"name": "Last", "size": [200, 50]}]})");
        // First has its pivot in the lower right corner, so this fails if a group lines up pivots
        // instead of rectangles.
        EXPECT_THAT(RectOf("First"), IsRect(first.x, first.y, first.width, first.height));
        EXPECT_THAT(RectOf("Last"), IsRect(last.x, last.y, last.width, last.height));
        EXPECT_THAT(game.PointOf("Free"), IsAt(Vec2(200, 150)));
        // The next case shows objects with the same names, and the lookups must not find these.
        screen->GetObject().DestroyNow();
    }
}

TEST_F(Layouts, AMovedChildIsLeftAloneUntilThePlacesChangeOrTheGroupComesBackOn) {
    Show(
        R"({"name": "Hand", "components": {"HorizontalLayout": {}}, "children": [{"name": "A"}, {"name": "B"}]})");
    const auto moveA = [&] { game.Find("A").GetTransform().SetLocalPosition({0, 300, 0}); };
    moveA();
    EXPECT_THAT(game.PointOf("A"), IsAt(Vec2(540, 1260)));

    game.Find<LayoutGroup>("Hand")->SetEnabled(false);
    game.Find<LayoutGroup>("Hand")->SetEnabled(true);
    // Two children 100 wide make a row of 200 around 540, which centres A at 490.
    EXPECT_THAT(game.PointOf("A"), IsAt(Vec2(490, 960)));

    moveA();
    // An inactive child gives up its place, which makes the group place A again, now alone in the
    // middle.
    game.Find("B").SetActive(false);
    EXPECT_THAT(game.PointOf("A"), IsAt(kMiddle));
}

TEST_F(Layouts, APlateFollowsItsWrappedTextWithinTheFrame) {
    game.LoadScene("widgets");
    const Ref<CanvasText> text = game.Find<CanvasText>("Bubble/Text");
    const Rect before = RectOf("Bubble");
    text->SetText(text->Text() + " " + text->Text());
    game.Step();

    const float height = text->PreferredSize(1000 - 2 * 36).y;
    EXPECT_GT(RectOf("Bubble").height, before.height);
    // The text gets 1000 - 2 * 36 = 928 of the width; the rest of the plate adds 30 + 12 + 28 + 30
    // = 100 to its height.
    EXPECT_THAT(RectOf("Bubble").Size(), IsAt(Vec2(1000, 30 + height + 12 + 28 + 30)));
    // The upper right corner stays where it was, so the plate grows downwards.
    EXPECT_THAT(RectOf("Bubble").Max(), IsAt(before.Max()));
    EXPECT_NEAR(text->Layout().Bounds().height, height, 0.1);
}

}  // namespace
