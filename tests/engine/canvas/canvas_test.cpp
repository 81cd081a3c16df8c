/*
 * Checks where canvases draw their content and which objects a touch reaches. A test builds a
 * scene from JSON, mostly through Show, then asks Drawn for the quads of a sprite and HitsAt for
 * the objects under a point, so that picture and touch are held against each other. Points have y
 * going up in a space 1080 units wide, also when the window is 540 pixels wide.
 */
#include "engine/canvas/canvas_test.h"

#include "engine/canvas/hit_test.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/render/camera.h"
#include "engine/render/grayscale_effect.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_atlas.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The order is that of RaycastInterface, expected to be front to back, so ElementsAre checks the
// stacking too.
std::vector<std::string> HitsAt(Vec2 point) {
    std::vector<std::string> names;
    for (const Ref<SceneObject> hit : RaycastInterface(point)) names.push_back(hit->Name());
    return names;
}

class Canvases : public CanvasTest {
protected:
    std::vector<DrawList::Drawn> Drawn(std::string_view sprite) {
        return game.Draw().Find(*RequireSprite(sprite));
    }
};

TEST_F(Canvases, AScreenCanvasLooksAndFeelsTheSameWithOrWithoutACamera) {
    const auto camera = game.SpawnJson(R"({"position": [7, -3, -10], "rotation": 30,
                                           "components": {"Camera": {"OrthographicSize": 5}}})");
    const Ref<Canvas> canvas =
        Show(R"({"name": "Star", "anchor": [1, 1], "position": [-100, -100], "size": [50, 50],
                                        "components": {"Image": {"Sprite": "ui/star"}}})");
    canvas->GetObject().AddComponent<CanvasScaler>()->SetReferenceResolution({540, 960});
    canvas->SetCamera(camera->GetComponent<Camera>());
    game.SetWindowSize(540, 1260);

    for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera}) {
        canvas->SetMode(mode);
        // Neither this move nor the camera's turn of 30 degrees may shift the star.
        camera->GetTransform().SetPosition({20, 4, -10});
        game.Step();
        EXPECT_THAT(canvas->GetRect().Size(), IsAt(Vec2(540, 1260)));
        ASSERT_EQ(Drawn("ui/star").size(), 1u);
        // The star's lower left corner is (540 - 100 - 25, 1260 - 100 - 25) = (415, 1135) in
        // canvas units, which double in a space 1080 wide.
        EXPECT_THAT(Drawn("ui/star")[0].bounds, IsRect(830, 2270, 100, 100));
        EXPECT_THAT(HitsAt({835, 2365}), ElementsAre("Star"));
        EXPECT_THAT(HitsAt({825, 2365}), IsEmpty());
        // The star's centre, halved to (440, 1160), lies (170, 530) from the canvas centre (270,
        // 630).
        EXPECT_THAT(ScreenToLocal(canvas->GetRect(), {880, 2320}), IsAt(Vec2(170, 530)));
    }
}

TEST_F(Canvases, AWorldCanvasStaysPutAndLiesBehindOverlays) {
    game.SpawnJson(R"({"tag": "MainCamera", "components": {"Camera": {"OrthographicSize": 9.6}}})");
    game.SpawnJson(R"({"name": "Sign", "size": [200, 200], "scale": 0.01, "position": [1, 0], "components": {
        "Canvas": {"Mode": "World", "SortingOrder": 99}, "CanvasRaycaster": {}, "Image": {"Sprite": "ui/star"}}})");
    Show(R"({"name": "Front", "components": {"Image": {}}})");

    // Half the view is 9.6 world units or 960 screen units, so one world unit is 100. The sign is
    // 200 * 0.01 = 2 units wide around x = 1, hence 200 wide around 640.
    EXPECT_THAT(Drawn("ui/star").at(0).bounds, IsRect(540, 860, 200, 200));
    EXPECT_THAT(game.PointOf("Sign"), IsAt(Vec2(640, 960)));
    // x = 560 lies in both Front (490 to 590) and Sign (540 to 740). The overlay comes first in
    // spite of the sorting order 99.
    EXPECT_THAT(HitsAt({560, 960}), ElementsAre("Front", "Sign"));
}

TEST_F(Canvases, ANestedCanvasKeepsItsPlaceUnlessItOverridesSorting) {
    Show(
        R"({"name": "Clip", "size": [20, 20], "components": {"Mask": {}, "CanvasGroup": {"Alpha": 0.5}}, "children": [
                {"name": "Nested", "components": {"Canvas": {"SortingOrder": 5}, "Image": {"Sprite": "ui/star"}}}]},
            {"name": "Later", "components": {"Image": {"Sprite": "ui/hand"}}})");
    const auto isInFront = [&] { return Drawn("ui/star").at(0).order > Drawn("ui/hand").at(0).order; };
    EXPECT_FALSE(isInFront());
    EXPECT_THAT(HitsAt(kMiddle), ElementsAre("Later", "Nested"));
    // A point 30 units off is inside Nested, which reaches 50, but outside the mask, which reaches
    // 10, so it falls through to Later alone.
    EXPECT_THAT(HitsAt(kMiddle + 30.f), ElementsAre("Later"));

    game.Find<Canvas>("Nested")->SetOverridesSorting(true);
    EXPECT_TRUE(isInFront());
    // Overriding the sorting also takes Nested out of the mask, while the group's alpha still
    // applies to it, as the tint below shows.
    EXPECT_THAT(HitsAt(kMiddle + 30.f), ElementsAre("Nested", "Later"));
    ASSERT_EQ(Drawn("ui/star").size(), 1u);
    EXPECT_EQ(Drawn("ui/star")[0].tint, Tint(kWhite.WithAlpha(0.5f)));

    game.Find<Canvas>("Screen")->SetEnabled(false);
    EXPECT_THAT(game.Draw().Quads(), IsEmpty());
    EXPECT_THAT(HitsAt(kMiddle), IsEmpty());
}

TEST_F(Canvases, RaycastersAndGroupsDecideWhatFingersReach) {
    Show(R"({"name": "Back", "components": {"Image": {"Color": "#0000"}}},
            {"name": "Popup", "components": {"Canvas": {}, "CanvasRaycaster": {}, "CanvasGroup": {"Alpha": 0}}, "children": [
                {"name": "Panel", "components": {"Image": {}}},
                {"name": "Flat", "scale": [0, 1], "components": {"Image": {}}},
                {"name": "Text", "components": {"CanvasText": {"Text": "Hi"}}}]})");
    // Transparency does not stop a touch: Back has a clear colour and Panel sits under alpha 0,
    // yet both are hit. Flat has no width at scale 0, and the text takes no touches.
    EXPECT_THAT(HitsAt(kMiddle), ElementsAre("Panel", "Back"));
    game.Find<CanvasGroup>("Popup")->SetBlocksRaycasts(false);
    EXPECT_THAT(HitsAt(kMiddle), ElementsAre("Back"));
    game.Find<CanvasGroup>("Popup")->SetBlocksRaycasts(true);
    game.Find<CanvasRaycaster>("Popup")->SetEnabled(false);
    EXPECT_THAT(HitsAt(kMiddle), ElementsAre("Back"));
}

TEST_F(Canvases, AnImageFitsItsSpriteAsAsked) {
    Show(
        R"({"name": "Aspect", "size": [720, 720], "components": {"Image": {"Sprite": "backdrop/cloud_1", "PreserveAspect": true}}},
            {"name": "Native", "inset": [0, 0, 0, 0], "components": {"Image": {"Sprite": "ui/hand", "NativeSize": true}}},
            {"name": "Cut", "components": {"Image": {"Sprite": "ui/star", "Fill": "Vertical", "FillAmount": 0.25}}},
            {"name": "Bar", "size": [400, 60], "components": {
                "Image": {"Sprite": "ui/bar_fill_red", "Fill": "Horizontal", "FillAmount": 0.5}}})");
    // The width limits the fit: 720 wide leaves the sprite 300 high, centred from 960 - 150 = 810.
    EXPECT_THAT(Drawn("backdrop/cloud_1").at(0).bounds, IsRect(180, 810, 720, 300));
    EXPECT_THAT(RectOf("Native").Size(), IsAt(RequireSprite("ui/hand")->size));
    // A quarter of the star's height of 100 is kept at its lower edge, 960 - 50 = 910.
    EXPECT_THAT(Drawn("ui/star").at(0).bounds, IsRect(490, 910, 100, 25));
    EXPECT_GT(Drawn("ui/bar_fill_red").size(), 1u);
    // The bar spans x 340 to 740 and y 930 to 990. It is drawn in several quads, and at half fill
    // the last one ends at 340 + 200 = 540.
    EXPECT_THAT(Drawn("ui/bar_fill_red").back().bounds.Max(), IsAt(Vec2(540, 990)));
    game.Find<Image>("Bar")->SetFillAmount(0);
    EXPECT_THAT(Drawn("ui/bar_fill_red"), IsEmpty());
}

TEST_F(Canvases, AGrayscaleEffectDrainsItsBranchAndNothingAfterIt) {
    Show(R"({"name": "Skill", "components": {"GrayscaleEffect": {}},
             "children": [{"name": "Icon", "components": {"Image": {"Sprite": "ui/star"}}}]},
            {"name": "Hand", "components": {"Image": {"Sprite": "ui/hand"}}})");
    EXPECT_TRUE(Drawn("ui/star").at(0).isGray);
    EXPECT_FALSE(Drawn("ui/hand").at(0).isGray);
    game.Find<GrayscaleEffect>("Skill")->SetEnabled(false);
    EXPECT_FALSE(Drawn("ui/star").at(0).isGray);
}

TEST_F(Canvases, AnInvertedMaskCutsARealHole) {
    Show(R"({"name": "Back", "inset": [0, 0, 0, 0], "components": {"Image": {"Color": "#f00"}}},
            {"name": "Veil", "inset": [0, 0, 0, 0],
             "components": {"Image": {"Color": "#00f"}, "Mask": {"Shape": "Hole", "Inverted": true}},
             "children": [{"name": "Hole", "scale": 4, "children": [
                 {"name": "Circle", "components": {"Image": {"Sprite": "ui/circle"}}}]}]})");
    // The circle is 100 units scaled by 4, so the hole reaches 200 from the middle and lets the
    // touch through to Back.
    EXPECT_THAT(HitsAt(kMiddle), ElementsAre("Back"));
    EXPECT_THAT(HitsAt(kMiddle + 210.f), ElementsAre("Veil", "Back"));
    // The colour checks read real pixels; where pictures cannot be enabled, the test ends with the
    // hit checks.
    if (!game.EnablePictures()) return;

    const auto colorAt = [](Vec2 point) {
        return Rendering::Get().ReadScreen({point.x, point.y, 1, 1})->At(0, 0);
    };
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // (100, 100) is 141 from the middle, within the radius of 200. (180, 180) is 255 away, outside
    // the circle but inside its square, so it tells a round cut from a square one.
    EXPECT_EQ(colorAt(kMiddle + 100.f), red);
    EXPECT_EQ(colorAt(kMiddle + 180.f), blue);
    game.Find<Mask>("Veil")->SetInverted(false);
    EXPECT_EQ(colorAt(kMiddle + 100.f), blue);
    EXPECT_EQ(colorAt(kMiddle + 180.f), red);
}

TEST_F(Canvases, ARowOfLabelledButtonsTakesTwoDrawCalls) {
    Show(R"({"name": "Row", "components": {"HorizontalLayout": {"Spacing": 10}}, "children": [
        {"name": "A", "base": "widget_button"}, {"name": "B", "base": "widget_button"}, {"name": "C", "base": "widget_button"}]})");
    // Three buttons drawn one by one would take at least three calls, so 2 means that calls are
    // shared between buttons.
    EXPECT_EQ(game.Draw().DrawCalls(), 2);
}

}  // namespace
