/*
 * Fits a sprite to an orthographic camera's view, moves an image's pivot onto its sprite's, and
 * numbers a list of renderers. The three components share no state. `Fit` can be driven every
 * frame, by a routine or through a handler, and it stops early when neither the sprite nor the
 * camera's size differs from what it stored last time. The pivot is moved once at start, and the
 * renderers are touched when a setter is called.
 */
#include "ui/layout/sprite_fitting.h"

#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/task/waits.h"
#include "foundation/utils/numbers.h"
#include "ui/layout/same_place.h"

void AutoResizeSpriteRendererToScreen::Describe(Fields<AutoResizeSpriteRendererToScreen>& fields) {
    using Self = AutoResizeSpriteRendererToScreen;
    fields.Base<Component>();
    fields.Optional("_cam", &Self::_cam);
    fields.Optional("_sprRenderer", &Self::_sprRenderer);
    fields.Optional("_fitWidth", &Self::_fitWidth);
    fields.Optional("_fitHeight", &Self::_fitHeight);
    fields.Optional("_loopTime", &Self::_loopTime);
    fields.Optional("_followCamera", &Self::_followCamera);
    fields.Optional("_autoFit", &Self::_autoFit);
    fields.Handler("Fit", &Self::Fit);
}

void AutoResizeSpriteRendererToScreen::OnUpdate(float) {
    if (_autoFit) Fit();
}

void AutoResizeSpriteRendererToScreen::Fit() {
    if (!_cam || !_sprRenderer) return;
    Transform& fitted = _sprRenderer->GetTransform();
    const Vec3 cameraPos = _cam->GetTransform().Position();
    // Ahead of the early return below, so that the sprite keeps up with a moving camera even when
    // its scale needs no change.
    if (_followCamera && !IsSamePlace(fitted.Position(), cameraPos)) fitted.SetPosition(cameraPos);

    const float size = _cam->OrthographicSize();
    const SpritePtr& sprite = _sprRenderer->GetSprite();
    if (BexUtils::IsEqualFloat(size, _lastOrthographicSize) && sprite == _lastSprite) return;
    _lastOrthographicSize = size;
    _lastSprite = sprite;
    if (!sprite) return;

    // The view is `2 * size` high and the screen's shape gives its width: size 5 on 1920 by 1080
    // is about 17.8 by 10 units, so a sprite of 8.9 by 5 is scaled by 2.
    const Vec2 scale = Screen::Size() * (2 * size / Screen::Size().y) / sprite->WorldSize();
    if (_fitWidth) fitted.SetLocalScale({scale.x, fitted.LocalScale().y, 0});
    if (_fitHeight) fitted.SetLocalScale({fitted.LocalScale().x, scale.y, 0});
}

Routine AutoResizeSpriteRendererToScreen::AutoFit() {
    while (true) {
        co_await WaitSeconds(_loopTime);
        Fit();
    }
}

void SpritePivotSync::Describe(Fields<SpritePivotSync>& fields) {
    fields.Base<Component>();
    fields.Optional("_img", &SpritePivotSync::_img);
}

void SpritePivotSync::OnStart() {
    const SpritePtr& sprite = GetComponent<Image>()->GetSprite();
    if (!sprite) return;
    RectTransform& rect = GetObject().GetRect();
    // Uses the old pivot, so it has to come before `SetPivot`. For a width of 100, a pivot going
    // from 0.5 to 0.2 moves the position by -30.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + (sprite->pivot - rect.Pivot()) * rect.SizeDelta());
    rect.SetPivot(sprite->pivot);
}

void GroupRendererSortingByZ::Describe(Fields<GroupRendererSortingByZ>& fields) {
    fields.Base<Component>();
    fields.Optional("_lstRenderers", &GroupRendererSortingByZ::_lstRenderers);
    fields.Optional("_sortingLayerName", &GroupRendererSortingByZ::_sortingLayerName);
    fields.Optional("_sortingOrder", &GroupRendererSortingByZ::_sortingOrder);
}

void GroupRendererSortingByZ::SetSortingLayerName(std::string name) {
    for (const Ref<Renderer> renderer : _lstRenderers) {
        if (renderer) renderer->SetSortingLayerName(name);
    }
    _sortingLayerName = std::move(name);
}

void GroupRendererSortingByZ::SetSortingOrder(int order) {
    _sortingOrder = order;
    for (int index = 0; index < std::ssize(_lstRenderers); ++index) {
        // A null entry still uses up its number: from 10, three entries with the second one null
        // get 10 and 12.
        if (_lstRenderers[index]) _lstRenderers[index]->SetSortingOrder(order + index);
    }
}
