/*
 * Reads the target's position afresh each frame, tests it in viewport coordinates, and moves its
 * own object onto the target or onto a ring around the middle of the view. The camera is fetched
 * once, at creation, and without one nothing moves. A target at the world's origin counts as none.
 */
#include "battle/wave/sprite_indicator.h"

#include "battle/flow/battle_manager.h"
#include "combat/camera/camera_follow.h"
#include "engine/render/camera.h"

void SpriteIndicator::Describe(Fields<SpriteIndicator>& fields) {
    fields.Optional("screenEdgePadding", &SpriteIndicator::_screenEdgePadding);
    fields.Required("_parent", &SpriteIndicator::_parent);
}

void SpriteIndicator::OnCreate() {
    if (BattleManager::IsInstanceValid()) _camera = BattleManager::Instance()->GetCameraFollow()->GetCamera();
    if (_parent) _target = _parent->Position();
}

void SpriteIndicator::OnUpdate(float /*dt*/) {
    // Every cut of the forest moves the marker, perhaps out of view.
    if (_parent) _target = _parent->Position();
    if (!_camera || Normalized(_target) == Vec3(0)) return;
    GetTransform().SetPosition(IsTargetInView() ? _target : PointAtEdge());
}

bool SpriteIndicator::IsTargetInView() const {
    const Vec3 view = _camera->WorldToViewportPoint(_target);
    return view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1 && view.z > 0;
}

Vec3 SpriteIndicator::PointAtEdge() const {
    const Vec2 inWorld = Normalized(Vec2(_target - _camera->GetTransform().Position()));
    // The viewport squeezes x by the aspect, so y is stretched to keep the direction true on
    // screen. With an aspect of 2, the direction (1, 1) becomes about (0.45, 0.89); a padding of
    // 0.1 then puts the point at about (0.68, 0.86).
    const Vec2 inView = Normalized(Vec2(inWorld.x, inWorld.y * _camera->Aspect()));
    const Vec2 edge = 0.5f + inView * (0.5f - _screenEdgePadding);
    return {Vec2(_camera->ViewportToWorldPoint({edge, 0})), 0};
}
