// Fitting sprites, images and colliders to one another and to the screen.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

class Camera;
class Image;
class SpriteRenderer;
class TriggerShape;

namespace BexUtils {

/// From (0, 0) at the sprite's lower left to (1, 1).
Vec2 GetPivot(const Sprite& sprite);
/// The whole texture, with the pivot at its lower left.
SpritePtr ConvertToSprite(std::shared_ptr<Texture> texture);

/// Only on the objects of the tree that carry a renderer.
void SetSpriteLayerRecursively(Ref<SceneObject> object, int layerNumber);

void ResizeBoxCollider2dFollowSpriteRenderer(Ref<TriggerShape> boxCollider, Ref<SpriteRenderer> renderer);

/// A fit of 1 fills the camera's view in that direction, 2 half of it, and 0 leaves it unscaled.
void ResizeSpriteRendererToScreen(Ref<SpriteRenderer> renderer, Ref<Camera> camera, int fitToScreenWidth,
                                  int fitToScreenHeight);

/// The sprite's own size if that is smaller than the box both ways, and otherwise the box.
void FitImageSprite(Image& image, float maxWidth, float maxHeight);

}  // namespace BexUtils
