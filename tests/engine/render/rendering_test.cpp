/*
 * Checks how a scene turns into a draw list: camera conversions, draw order, and the bounds and
 * quads of sprites, lines, trails, particles and text. The tests spawn objects from JSON through
 * the fixture's helpers, draw a frame and inspect the list it yields. Tests of order instead read
 * a shared list of names, which the probes fill as they are drawn. With the fixture's camera at
 * the origin, world point (0, 0) lands on screen point (540, 960) with y upwards, and most
 * expected rectangles follow from that.
 */
#include "engine/render/rendering.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/grayscale_effect.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "support/game.h"

namespace {

using testing::ElementsAre;

// Serves Vec2 and Vec3 alike, but the value and the expected one must have the same dimension.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

// Compares opposite corners, and the 0.02 is shared by both of them. The listener line adds the
// actual rectangle to a failure message.
MATCHER_P(Covers, rect, "") {
    *result_listener << fmt::format("it is {}, {}, {} x {}", arg.x, arg.y, arg.width, arg.height);
    return glm::distance(arg.Min(), rect.Min()) + glm::distance(arg.Max(), rect.Max()) < 0.02f;
}

// Shared by the probes and appended to at each draw, so a name appears once for each camera that
// shows it.
std::vector<std::string> drawn;

/// Notes when it is drawn.
struct Probe : Drawable {
    void Draw(DrawList& list) override {
        drawn.push_back(GetObject().Name());
        if (GetObject().Tag() != "Faulty") return;
        // The clip and the mask stay open when the throw leaves this method, so whoever called
        // Draw has to close them.
        list.PushClip({});
        list.BeginMask();
        throw std::runtime_error("out of ink");
    }
    bool IsOverlay() const override { return GetObject().Tag() == "Overlay"; }
};

/// A camera at the origin shows 100 pixels to the unit.
class Scenery : public GameTest {
protected:
    // The member initialisers below run before this body, so they can spawn only components that
    // are registered already, such as Camera.
    Scenery() { RegisterComponents<Probe>(); }

    // Returns the shared list itself and not a copy: the next call clears and refills it, so
    // compare one order before asking for another.
    const std::vector<std::string>& Order() {
        drawn.clear();
        game.Draw();
        return drawn;
    }

    // The fields are the inside of a JSON object without its braces; the doubled braces are fmt's
    // escapes. "Camera" with "Depth": 1 gives {"components": {"Camera": {"Depth": 1}}}.
    template <class T>
    Ref<T> Make(std::string_view type, std::string_view fields) {
        return game.SpawnJson(fmt::format(R"({{"components": {{"{}": {{{}}}}}}})", type, fields))
            ->GetComponent<T>();
    }

    // The fields are pasted in after a comma, so at least one must be given.
    Ref<SpriteRenderer> MakeSquare(std::string_view fields) {
        return Make<SpriteRenderer>("SpriteRenderer", fmt::format(R"("Sprite": "world/white", {})", fields));
    }

    Ref<ParticleSystem> MakeParticles(std::string_view fields) {
        return Make<ParticleSystem>("ParticleSystem",
                                    fmt::format(R"("Sprites": ["world/white"], {})", fields));
    }

    // OrthographicSize is half the visible height in units: 1920 pixels / (2 * 9.6) = 100 pixels
    // to the unit.
    Ref<Camera> camera = Make<Camera>("Camera", R"("OrthographicSize": 9.6)");
    SpritePtr white = RequireSprite("world/white");
};

TEST_F(Scenery, TheCameraConvertsBetweenWorldScreenAndViewport) {
    camera->GetTransform().SetPosition({2, 3, -10});
    // One unit right and two up from the camera is 540 + 100 and 960 + 200. The third value is the
    // distance from the camera at z = -10.
    EXPECT_THAT(camera->WorldToScreenPoint({3, 5, 0}), IsNear(Vec3(640, 1160, 10)));
    // A screen point without a depth stays in the camera's own plane: 2 - 5.4 = -3.4 and 3 - 9.6 =
    // -6.6.
    EXPECT_THAT(camera->ScreenToWorldPoint(Vec2(0, 0)), IsNear(Vec3(-3.4f, -6.6f, -10)));

    // The taller window still shows 9.6 units above the centre, so y = 3 + 9.6 is its top edge, 1
    // in the viewport.
    game.SetWindowSize(540, 1260);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1080.f / 2520);
    EXPECT_THAT(camera->WorldToViewportPoint({2, 12.6f, 0}), IsNear(Vec3(0.5f, 1, 10)));

    // Turned by 90 degrees, the camera's up is world -x, so x = 2 - 9.6 = -7.6 is its top centre.
    // The viewport is now the lower right quarter of 1080 x 2520, whose top centre is (540 + 270,
    // 1260).
    camera->GetTransform().SetRotation(RotationZ(90));
    camera->SetViewportRect({0.5f, 0, 0.5f, 0.5f});
    EXPECT_THAT(camera->WorldToScreenPoint({-7.6f, 3, 0}), IsNear(Vec3(810, 1260, 10)));
    EXPECT_THAT(camera->ViewportToWorldPoint({0.5f, 1, 10}), IsNear(Vec3(-7.6f, 3, 0)));
}

TEST_F(Scenery, SortsByLayerThenOrderThenHeightAndKeepsGroupsTogether) {
    game.SpawnJson(R"({"children": [
        {"name": "Effect", "components": {"Probe": {"SortingLayer": "Effects", "SortingOrder": -9999}}},
        {"name": "Raised", "position": [0, 9], "components": {"Probe": {"SortingOrder": 1}}},
        {"name": "Lowest", "position": [0, -2], "components": {"Probe": {}}},
        {"name": "Low", "position": [0, -1], "components": {"Probe": {}}},
        {"name": "Body", "components": {"SortingGroup": {}, "Probe": {}}, "children": [
            {"name": "Hat", "position": [0, 5], "components": {"Probe": {}}},
            {"name": "Arm", "components": {"SortingGroup": {"SortingOrder": -1}}, "children": [
                {"name": "Gun", "components": {"Probe": {"SortingOrder": 50}}}]}]},
        {"name": "High", "position": [0, 1], "components": {"Probe": {}}},
        {"name": "Grid", "components": {"Probe": {"SortingOrder": -9999}}},
        {"name": "Grass", "components": {"Probe": {"SortingLayer": "Ground", "SortingOrder": 5}}}]})");
    // Body's group sorts as one thing at height 0, between High and Low. Gun's order of 50 counts
    // only inside Arm's group, whose own order of -1 puts it before Body. Hat follows Body
    // although it is higher, so height does not decide inside the group.
    const auto grouped =
        ElementsAre("Grass", "Grid", "High", "Gun", "Body", "Hat", "Low", "Lowest", "Raised", "Effect");
    EXPECT_THAT(Order(), grouped);

    // Without the group, Hat's height of 5 puts it before High. Arm's group is still on, so Gun
    // goes ahead of everything with order 0.
    game.Find<SortingGroup>("Body")->SetEnabled(false);
    game.Find("Low").SetActive(false);
    EXPECT_THAT(Order(),
                ElementsAre("Grass", "Grid", "Gun", "Hat", "High", "Body", "Lowest", "Raised", "Effect"));

    game.Find<SortingGroup>("Body")->SetEnabled(true);
    // Several switches between two draws must leave Low in the list once, at its old place.
    for (const bool active : {true, false, true}) game.Find("Low").SetActive(active);
    EXPECT_THAT(Order(), grouped);

    // Hat and Gun go with their parent: ten probes less three.
    game.Find("Body").DestroyNow();
    EXPECT_EQ(Order().size(), 7u);
}

// Each frame's sort starts from the order of the one before, so that order must hold however much has
// changed in between: a few steps, all turned about, things added and gone.
TEST_F(Scenery, KeepsTheOrderAsThingsMoveAndComeAndGo) {
    constexpr int kCount = 40;
    std::string children;
    for (int i = 0; i < kCount; ++i) {
        children += fmt::format(R"({}{{"name": "{}", "position": [0, {}], "components": {{"Probe": {{}}}}}})",
                                i ? "," : "", i, -i);
    }
    const Ref<SceneObject> root = game.SpawnJson(fmt::format(R"({{"children": [{}]}})", children));
    // Works out the expected order afresh from the positions, highest first. The heights in this
    // test are distinct, so the names never have to break a tie.
    const auto byHeight = [&] {
        std::vector<std::pair<float, std::string>> shown;
        for (const Transform* child : root->GetTransform().Children()) {
            if (child->GetObject().IsActiveInHierarchy())
                shown.emplace_back(-child->Position().y, child->GetObject().Name());
        }
        std::ranges::sort(shown);
        std::vector<std::string> names;
        for (const auto& [lowness, name] : shown) names.push_back(name);
        return names;
    };
    const auto moveTo = [&](int i, float y) {
        game.Find(fmt::format("{}", i)).GetTransform().SetPosition({0, y, 0});
    };

    EXPECT_EQ(Order(), byHeight());
    // Turns the whole order about: 39 goes from last to first.
    for (int i = 0; i < kCount; ++i) moveTo(i, static_cast<float>(i));
    EXPECT_EQ(Order(), byHeight());
    // A height of 4.5 moves 3 by one place, to between 5 and 4, while -1 sends 30 to the very end.
    moveTo(3, 4.5f);
    moveTo(30, -1);
    game.Find("7").SetActive(false);
    game.SpawnJson(R"({"name": "Late", "position": [0, 20.5], "components": {"Probe": {}}})",
                   root->GetTransform());
    EXPECT_EQ(Order(), byHeight());
    EXPECT_EQ(Order().size(), static_cast<size_t>(kCount));
}

TEST_F(Scenery, CamerasDrawTheirLayersByDepthAndOverlaysComeLast) {
    camera->SetCullingMask(LayerMask::Of(0));
    const auto second = Make<Camera>("Camera", R"("Depth": -1, "CullingMask": ["UI"])");
    game.SpawnJson(R"({"children": [
        {"name": "Top", "tag": "Overlay", "components": {"Probe": {"SortingOrder": -5}}},
        {"name": "World", "components": {"Probe": {}}},
        {"name": "Panel", "layer": "UI", "components": {"Probe": {}}},
        {"name": "Unseen", "layer": "Enemy", "components": {"Probe": {}}}]})");
    // Panel leads because its camera has the lower depth. Top follows World in spite of its lower
    // order, and no mask includes the Enemy layer.
    EXPECT_THAT(Order(), ElementsAre("Panel", "World", "Top"));

    second->SetDepth(1);
    EXPECT_THAT(Order(), ElementsAre("World", "Panel", "Top"));
    // The camera that is left does not show Top's layer, yet Top is still drawn: an overlay does
    // not depend on a culling mask.
    camera->SetEnabled(false);
    EXPECT_THAT(Order(), ElementsAre("Panel", "Top"));
}

TEST_F(Scenery, EveryOneOfManyCamerasDraws) {
    constexpr int kCameras = 70;
    camera->SetCullingMask(LayerMask::Of(0));
    for (int i = 0; i < kCameras; ++i)
        Make<Camera>("Camera", fmt::format(R"("Depth": {}, "CullingMask": ["UI"])", i));
    game.SpawnJson(R"({"children": [
        {"name": "Top", "tag": "Overlay", "components": {"Probe": {}}},
        {"name": "Panel", "layer": "UI", "components": {"Probe": {}}}]})");

    const std::vector<std::string>& order = Order();
    // The fixture's own camera is limited to layer 0 and so adds no Panel to the count.
    EXPECT_EQ(std::ranges::count(order, "Panel"), kCameras);
    EXPECT_THAT(std::span(order).last(1), ElementsAre("Top"));
}

TEST_F(Scenery, AFaultInOneDrawableDoesNotHideTheRest) {
    game.SpawnJson(R"({"name": "Broken", "tag": "Faulty", "components": {"Probe": {}}})");
    // Order 1 places the square after the broken probe, where a clip or mask left open would
    // affect it.
    MakeSquare(R"("SortingOrder": 1)");

    const DrawList& list = game.Draw();

    game.ExpectError("/Broken");
    EXPECT_EQ(list.Find(*white).size(), 1u);
    // The last batch is the square's; the one before it ends the probe's mask, so the square is
    // drawn outside that mask.
    EXPECT_EQ(list.Batches().rbegin()[1].kind, DrawList::Batch::Kind::EndMask);
}

TEST_F(Scenery, ASpriteStandsOnItsPivotFlipsAboutItAndGrays) {
    // A copy, so that the new pivot leaves the sprite held in white unchanged.
    auto cornered = std::make_shared<Sprite>(*white);
    cornered->pivot = {0, 0};
    const auto sprite = MakeSquare(R"("Size": [2, 1], "FlipX": true, "Color": "#ff000080")");
    sprite->SetSprite(cornered);
    sprite->GetTransform().SetPosition({1, 1, 0});
    sprite->GetTransform().SetLocalScale({1, 3, 1});

    // From the corner pivot at (1, 1) the flip sends the width of 2 to the left, x from -1 to 1,
    // and the scale makes the height 1 * 3, y from 1 to 4.
    EXPECT_THAT(sprite->Bounds(), Covers(Rect{-1, 1, 2, 3}));
    const DrawList::Drawn shown = game.Draw().Find(*white).at(0);
    EXPECT_THAT(shown.bounds, Covers(Rect{440, 1060, 200, 300}));
    // The tint is multiplied by its alpha of 0x80: red is 255 * 128 / 255 = 128.
    EXPECT_EQ(shown.tint, (Rgba{128, 0, 0, 128}));

    const auto effect = sprite->GetObject().AddComponent<GrayscaleEffect>();
    EXPECT_TRUE(game.Draw().Find(*white).at(0).isGray);
    effect->SetEnabled(false);
    EXPECT_FALSE(game.Draw().Find(*white).at(0).isGray);
}

TEST_F(Scenery, AnUnknownSpriteIsAnErrorThatNamesIt) {
    // The error comes out of spawning itself, before anything is drawn.
    EXPECT_THAT([&] { Make<SpriteRenderer>("SpriteRenderer", R"("Sprite": "world/nothing")"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("world/nothing")));
}

TEST_F(Scenery, ALineFollowsItsObjectsScaleButKeepsItsWidth) {
    const auto line = Make<LineRenderer>(
        "LineRenderer",
        R"("Positions": [[0, 0], [1, 0], [1, 1]], "UseWorldSpace": false, "WidthMultiplier": 0.2)");
    line->GetTransform().SetLocalScale(Vec3(3));
    // The scale takes the far corner to (3, 3), while half the width, 0.1, is added unscaled on
    // each side: -0.1 to 3.1.
    EXPECT_THAT(line->Bounds(), Covers(Rect{-0.1f, -0.1f, 3.2f, 3.2f}));
    // The solid band of the first leg ends half a device pixel short of each edge.
    EXPECT_THAT(game.Draw().Find(*white).at(1).bounds, Covers(Rect{540, 951, 309, 18}));

    // The open line has two legs. Closing it adds a third with as many quads as each of the
    // others.
    const size_t openQuads = game.Draw().Quads().size();
    line->SetLoop(true);
    EXPECT_EQ(game.Draw().Quads().size(), openQuads / 2 * 3);
    line->SetPositionCount(-1);
    EXPECT_TRUE(game.Draw().Quads().empty());
}

TEST_F(Scenery, ATrailReachesBackItsTimeAndDoesNotSpanATripThroughAPool) {
    // With no width, the bounds measure the path alone.
    const auto trail = Make<TrailRenderer>("TrailRenderer", R"("Time": 0.25, "WidthMultiplier": 0)");
    const auto flyFrom = [&](float x) {
        for (int frame = 0; frame <= 10; ++frame) {
            trail->GetTransform().SetPosition({x + static_cast<float>(frame) * 0.4f, 0, 0});
            game.Step(1, 0.04f);
        }
    };
    flyFrom(0);
    // The object covers 0.4 units in 0.04 s, so 0.25 s reaches 2.5 units back from x = 4. That is
    // 6.25 frames, so the tail lies between two frames' positions.
    EXPECT_THAT(trail->Bounds(), Covers(Rect{1.5f, 0, 2.5f, 0}));

    trail->GetObject().SetActive(false);
    trail->GetObject().SetActive(true);
    // The jump comes after the object is on again, so the points from before the switch must be
    // gone by then.
    trail->GetTransform().SetPosition({50, 0, 0});
    game.Step();
    EXPECT_THAT(trail->Bounds(), Covers(Rect{50, 0, 0, 0}));

    flyFrom(50);
    // Standing still for longer than the trail's time lets the tail catch up with the head at 54.
    game.Run(0.3f);
    EXPECT_THAT(trail->Bounds(), Covers(Rect{54, 0, 0, 0}));
}

TEST_F(Scenery, ParticlesComeAsTheirBurstRateAndLimitSay) {
    // A looped Duration of 0.4 bursts at 0, 0.4 and 0.8 s, 3 * 5 particles. A Rate of 21 for 0.5 s
    // is 10.5, of which 10 are whole. The looped case with a Delay also emits for 0.5 s, so the
    // delay is waited out once and not in each loop.
    const std::pair<std::string_view, int> afterOneSecond[] = {
        {R"("Burst": 5)", 5},
        {R"("Burst": 5, "PlayOnEnable": false)", 0},
        {R"("Burst": 5, "Delay": 1.1)", 0},
        {R"("Burst": 5, "Loop": true, "Duration": 0.4)", 15},
        {R"("Rate": 21, "Duration": 0.5)", 10},
        {R"("Rate": 21, "Duration": 0.3, "Loop": true, "Delay": 0.5)", 10},
        {R"("Rate": 1e9, "MaxParticles": 7)", 7},
    };
    for (const auto& [fields, count] : afterOneSecond) {
        // A lifetime of 5 s outlasts the run, so no particle has died by the time of the count.
        const auto particles = MakeParticles(fmt::format(R"({}, "Lifetime": 5)", fields));
        game.Run(1);
        EXPECT_EQ(particles->ParticleCount(), count) << fields;
    }
}

TEST_F(Scenery, ParticlesStartWhereAPooledEffectIsPutAndEndOnTheirOwn) {
    const auto particles = MakeParticles(
        R"("Burst": 1, "Duration": 0.1, "Lifetime": 1, "WorldSpace": true, "Direction": 90, "Speed": 2)");
    // The object is placed after spawning but before its first frame, and the burst must start
    // from here and not from the spawn point.
    particles->GetTransform().SetPosition({3, 0, 0});
    game.Step();
    particles->GetTransform().SetPosition({-3, 0, 0});
    game.Run(0.5f);
    // Half a second at speed 2 straight up is one unit, from (3, 0) to (3, 1). Moving the object
    // to -3 did not drag the particle along.
    EXPECT_THAT(game.Draw().Find(*white).at(0).bounds.Center(), IsNear(Vec2(840, 1060)));

    game.Run(0.6f);
    EXPECT_FALSE(particles->IsPlaying());
    particles->Play();
    game.Step();
    EXPECT_EQ(particles->ParticleCount(), 1);
    particles->Clear();
    EXPECT_EQ(particles->ParticleCount(), 0);
}

TEST_F(Scenery, WorldTextFollowsItsTextAndIsMeasuredInWorldUnits) {
    const auto label =
        Make<WorldText>("WorldText", R"("Text": "12", "FontSize": 45, "Alignment": "BottomLeft")");
    EXPECT_EQ(game.Draw().Quads().size(), 4u);

    label->SetText("1 000");
    // Four digits at two quads each; the space adds none.
    EXPECT_EQ(game.Draw().Quads().size(), 8u);
    EXPECT_THAT(label->Bounds(), Covers(Rect::Between({0, 0}, label->PreferredSize())));
    EXPECT_NEAR(label->PreferredSize().y, 0.46f, 0.01f);
}

TEST_F(Scenery, ReadsBackTheScreenAndASingleCamera) {
    // Until pictures are enabled the result is empty, not a blank image.
    EXPECT_FALSE(camera->RenderToImage(8, 8));
    if (!game.EnablePictures()) GTEST_SKIP();
    constexpr Rgba kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255};
    camera->SetBackground(Color{0, 0, 1, 1});
    MakeSquare(R"("Size": [4, 4], "Color": "#f00")")->GetTransform().SetPosition({2, 2, 0});

    // The width of 100.7 is cut to 100 columns. The square's corner at (540, 960) is 10 right and
    // 10 up from the area's corner, and rows count from the top, so it is column 10, row 49 - 10 =
    // 39.
    const Bitmap area = *Rendering::Get().ReadScreen({530, 950, 100.7f, 50});
    EXPECT_EQ(area.Size(), Vec2Int(100, 50));
    EXPECT_THAT((std::array{area.At(10, 39), area.At(9, 39), area.At(10, 40)}),
                ElementsAre(kRed, kBlue, kBlue));

    // 96 rows for 19.2 units are 5 pixels to the unit, so the square is 20 pixels wide and starts
    // at the centre (96, 48): columns 96 to 115, rows 28 to 47.
    const Bitmap image = *camera->RenderToImage(192, 96);
    EXPECT_THAT((std::array{image.At(115, 28), image.At(116, 28), image.At(115, 27)}),
                ElementsAre(kRed, kBlue, kBlue));
}

TEST_F(GameTest, TheWorldGalleryIsDrawnInTwoShapesOfWindow) {
    game.LoadScene("world_gallery");
    // Takes a frame at each of 38 small turns, so the scene has a history of motion when its
    // pictures are taken.
    for (float degrees = 0; degrees < 300; degrees += 8) {
        game.Find("Orbit").GetTransform().SetRotation(RotationZ(degrees));
        game.Step();
    }
    for (const int height : {960, 1260}) {
        game.SetWindowSize(540, height);
        // Must follow the resize, since it reads the new screen height; it keeps the scale at
        // kPixelsPerUnit in both shapes.
        Camera::Main()->SetOrthographicSize(Screen::Size().y / kPixelsPerUnit / 2);
        game.Screenshot(fmt::format("world_gallery_{}", height));
        EXPECT_THAT(game.Draw().DrawCalls(), testing::AllOf(testing::Ge(3), testing::Le(6)));
    }
}

}  // namespace
