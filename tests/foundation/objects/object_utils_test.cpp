/*
 * Checks the helpers that search, change and clear object trees, reuse interface items, test
 * points against polygons, and size or place sprites, images and rectangles. Most tests spawn a
 * small scene from JSON, call a helper and compare the result with numbers that can be worked out
 * by hand.
 */
#include "foundation/utils/object_utils.h"

#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/trigger/trigger_area.h"
#include "foundation/foundation_test.h"
#include "foundation/layout/rect_transform_utils.h"
#include "foundation/utils/sprite_utils.h"

namespace {

using namespace BexUtils;
using namespace RectTransformUtils;

struct ObjectUtils : FoundationTest {
    // The pivot lies at the lower left corner, not in the middle.
    static SpritePtr SpriteOf(Vec2 size) {
        return std::make_shared<Sprite>(Sprite{.size = size, .pivot = {0, 0}});
    }
    RectTransform& Rectangle(std::string_view json) { return game.SpawnJson(json)->GetRect(); }
};

TEST_F(ObjectUtils, SearchAndEmptyATree) {
    const Ref<Transform> root = game.SpawnJson(R"({"name": "Root", "children": [
        {"name": "Arm", "children": [{"name": "Hand"}, {"name": "Ring", "active": false, "components": {"SpriteRenderer": {}}}]},
        {"name": "Hand"}]})")
                                    ->GetTransform();
    const Ref<Transform> ring = FindChildWithName("Ring", root);
    // Two objects are called Hand, and the deeper one under Arm is listed first. The direct child
    // of Root must win, so the search is not simply depth first.
    EXPECT_EQ(GetFullPath(FindChildWithName("Hand", root)), "/Root/Hand");
    // Names are compared with their case, and the path of a child that was not found is empty.
    EXPECT_EQ(GetFullPath(FindChildWithName("hand", root)), "");
    // Ring carries the only renderer, and its own component must not be taken for one of a parent.
    EXPECT_FALSE(FindComponentInParent<SpriteRenderer>(ring));

    SetLayerRecursively(root->GetObject(), 3);
    SetSpriteLayerRecursively(root->GetObject(), 4);
    // The second call changes only objects with a sprite: Arm keeps layer 3, while Ring moves to 4
    // even though it is inactive.
    EXPECT_EQ(ring->Parent()->GetObject().Layer(), 3);
    EXPECT_EQ(ring->GetObject().Layer(), 4);

    DeleteAllChilds(root);
    EXPECT_EQ(root->ChildCount(), 0);
    // The children leave the parent at once but are destroyed only at the next step, so references
    // to them hold until then.
    EXPECT_TRUE(ring);
    game.Step();
    EXPECT_FALSE(ring);
}

TEST_F(ObjectUtils, AnInterfacePoolGrowsAndHidesTheRest) {
    const Ref<Transform> item = game.SpawnJson(R"({"active": false})")->GetTransform();
    std::vector<Ref<Transform>> pool;
    EXPECT_EQ(SetupUIPool(item, pool, {}, 3).size(), 3u);
    // The three items stay in the pool, but only those in use are returned and the others are
    // switched off. A negative count is treated as 0.
    EXPECT_THAT(SetupUIPool(item, pool, {}, 1), testing::ElementsAre(pool[0]));
    EXPECT_TRUE(pool[0]->GetObject().IsActive());
    EXPECT_FALSE(pool.at(2)->GetObject().IsActive());
    EXPECT_TRUE(SetupUIPool(item, pool, {}, -2).empty());
}

TEST_F(ObjectUtils, APolygonHoldsItsRightEdgeButNotItsLeftOrItsNotch) {
    const Vec2 notched[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    for (const Vec2 inside : {Vec2(1, 1), Vec2(4, 1)}) EXPECT_TRUE(PolyContainsPoint(notched, inside));
    // The first point lies on the left edge. The second lies in the notch, whose lowest point is
    // 2, 1.
    for (const Vec2 outside : {Vec2(0, 1), Vec2(2, 3)}) EXPECT_FALSE(PolyContainsPoint(notched, outside));
    EXPECT_FALSE(PolyContainsPoint({}, {0, 0}));
}

TEST_F(ObjectUtils, FitSpritesToTheScreenAndCollidersToSprites) {
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(16);  // sees 18 by 32
    const auto renderer = SceneObject::Create("Sky")->AddComponent<SpriteRenderer>();
    renderer->SetSprite(SpriteOf(Vec2(2, 4) * kPixelsPerUnit));

    // The sprite is 2 by 4 units, so the scale is 18 / 2 / 1 = 9 across and 32 / 4 / 2 = 4 up,
    // with 0 for z.
    ResizeSpriteRendererToScreen(renderer, camera, 1, 2);
    EXPECT_LT(glm::distance(renderer->GetTransform().LocalScale(), Vec3(9, 4, 0)), 1e-4f);
    // Zeros reset the scale to 1 instead of being divided by.
    ResizeSpriteRendererToScreen(renderer, camera, 0, 0);
    EXPECT_EQ(renderer->GetTransform().LocalScale(), Vec3(1));

    renderer->GetTransform().SetLocalScale({2, 2, 1});
    const auto box = renderer->GetObject().AddComponent<Collider>();
    ResizeBoxCollider2dFollowSpriteRenderer(box, renderer);
    // The sprite's 2 by 4 units times its scale of 2.
    EXPECT_EQ(box->Size(), Vec2(4, 8));
    EXPECT_EQ(box->Offset(), Vec2(4, 4));
}

TEST_F(ObjectUtils, AnImageKeepsItsOwnSizeOnlyWhenStrictlySmaller) {
    RectTransform& rect = Rectangle(R"({"size": [5, 5], "components": {"Image": {}}})");
    Image& image = *rect.GetComponent<Image>();
    image.SetSprite(SpriteOf({40, 20}));
    FitImageSprite(image, 41, 30);
    EXPECT_EQ(rect.Size(), Vec2(40, 20));
    // The height of 20 is below 30, but a width of 40 is not below 40. One side that fails is
    // enough to give the image the full 40 by 30.
    FitImageSprite(image, 40, 30);
    EXPECT_EQ(rect.Size(), Vec2(40, 30));
}

TEST_F(ObjectUtils, AnchorClampAndConvertRectangles) {
    RectTransform& rect =
        Rectangle(R"({"anchor": [0, 0, 1, 1], "size": [100, 50], "position": [540, 1920]})");
    // Anchors stretched over the whole parent match no corner, and the middle is reported for
    // them.
    EXPECT_EQ(GetAnchorCorner(rect), Alignment::MiddleCenter);
    SetAnchorCorner(rect, Alignment::UpperLeft);
    // The value 9 changes nothing: the anchor stays at the upper left set just before.
    SetAnchorCorner(rect, static_cast<Alignment>(9));
    EXPECT_EQ(rect.AnchorMax(), Vec2(0, 1));
    EXPECT_EQ(GetAnchorCorner(rect), Alignment::UpperLeft);

    RectTransform& canvas = Rectangle(R"({"size": [1080, 1920], "position": [0, 0, 7]})");
    // The centre may go as far as 540 - 50 = 490 across and 960 - 25 = 935 up or down. So 900
    // becomes 490, -2000 becomes -935, and z passes through.
    EXPECT_EQ(KeepFullyOnScreen(rect, canvas, {900, -2000, 3}), Vec3(490, -935, 3));

    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(5);
    // The point 540, 1920 is the top middle of a 1080 by 1920 screen, which a camera of size 5
    // sees at 0, 5. The 7 is the canvas's own z.
    EXPECT_LT(glm::distance(ConvertPositionBetweenTwoRectTransform(rect, {}, canvas, camera), Vec3(0, 5, 7)),
              1e-4f);
}

}  // namespace
