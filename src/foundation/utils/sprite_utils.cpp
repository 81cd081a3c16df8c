/*
 * Matches sizes, offsets, scales and layers between sprites and the things that show or surround
 * them. The collider follows the renderer's bounds, the screen fit works from the camera's view in
 * world units, and the image fit compares the sprite's size with a box.
 */
#include "foundation/utils/sprite_utils.h"

#include "engine/canvas/image.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/trigger/trigger_area.h"

namespace BexUtils {

Vec2 GetPivot(const Sprite& sprite) {
    return sprite.pivot;
}

SpritePtr ConvertToSprite(std::shared_ptr<Texture> texture) {
    return Sprite::Whole(std::move(texture), Vec2(0));
}

void SetSpriteLayerRecursively(Ref<SceneObject> object, int layerNumber) {
    if (!object) return;
    for (const Ref<Renderer> renderer : object->GetComponentsInChildren<Renderer>(Search::All))
        renderer->GetObject().SetLayer(layerNumber);
}

void ResizeBoxCollider2dFollowSpriteRenderer(Ref<TriggerShape> boxCollider, Ref<SpriteRenderer> renderer) {
    if (!boxCollider || !renderer) return;
    const Transform& transform = renderer->GetTransform();
    const Rect bounds = renderer->Bounds();
    boxCollider->SetSize(bounds.Size());
    boxCollider->SetOffset((bounds.Center() - Vec2(transform.Position())) *
                           Vec2(transform.LocalScale().x, 1));
}

void ResizeSpriteRendererToScreen(Ref<SpriteRenderer> renderer, Ref<Camera> camera, int fitToScreenWidth,
                                  int fitToScreenHeight) {
    if (!renderer) return;
    // The orthographic size is half the view's height. A size of 5 on a 1920 by 1080 screen gives
    // a view about 17.8 wide and 10 high.
    const Vec2 view = Screen::Size() * (2 * camera->OrthographicSize() / Screen::Size().y);
    // The scale at which the sprite just spans the view: a sprite 5 units high in a view of 10
    // needs 2. The camera and the renderer's sprite must be set.
    const Vec2 filling = view / renderer->GetSprite()->WorldSize();
    Vec3 scale(1);
    if (fitToScreenWidth != 0) scale = {filling.x / static_cast<float>(fitToScreenWidth), scale.y, 0};
    // Reads back the x chosen above, so the two directions stay independent and either can be left
    // out.
    if (fitToScreenHeight != 0) scale = {scale.x, filling.y / static_cast<float>(fitToScreenHeight), 0};
    renderer->GetTransform().SetLocalScale(scale);
}

void FitImageSprite(Image& image, float maxWidth, float maxHeight) {
    const SpritePtr& sprite = image.GetSprite();
    // Both comparisons are strict, and a missing sprite takes the box too. Proportions are not
    // kept then: 200 by 50 in a box of 100 by 100 becomes 100 by 100.
    if (sprite && sprite->size.x < maxWidth && sprite->size.y < maxHeight) return image.SetNativeSize();
    image.GetObject().GetRect().SetSize({maxWidth, maxHeight});
}

}  // namespace BexUtils
