/*
 * Draws paths as one arrow per segment. `PathDrawer` removes its old arrows, then creates each new
 * one under its own transform and gives it the segment's ends. From then on every `PathArrow`
 * animates itself, looping from its start with a rising transparency.
 */
#include "combat/path/path_drawer.h"

#include <algorithm>

#include "combat/core/utils.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/utils/object_utils.h"

namespace TD {

void PathArrow::Describe(Fields<PathArrow>& fields) {
    fields.Required("_renderer", &PathArrow::_renderer);
    fields.Optional("_tweenDistance", &PathArrow::_tweenDistance);
    fields.Optional("_tweenDuration", &PathArrow::_tweenDuration);
}

void PathArrow::Init(Vec3 start, Vec3 end) {
    const Vec3 direction = Normalized(end - start);
    _start = start;
    // The slide covers `_tweenDistance` whatever the segment's length: from (0, 0) toward (4, 0)
    // with 0.5 it ends at (0.5, 0).
    _end = start + direction * _tweenDistance;
    GetTransform().SetPosition(start);
    GetTransform().SetRotation(Utils::RotateToDirection(direction, 1));
}

void PathArrow::OnUpdate(float dt) {
    _timer += dt;
    if (_timer >= _tweenDuration) _timer = 0;
    // A duration of 0 resets the timer every tick, and this test then avoids dividing by zero.
    // With a duration of 2, a timer of 0.5 gives progress 0.25 and alpha 0.75.
    const float progress = _timer > 0 ? _timer / _tweenDuration : 0;
    GetTransform().SetPosition(Lerp(_start, _end, progress));
    _renderer->SetColor(kWhite.WithAlpha(1 - progress));
}

void PathDrawer::Describe(Fields<PathDrawer>& fields) {
    fields.Required("_arrowPrefab", &PathDrawer::_arrowPrefab);
}

void PathDrawer::DrawPath(const std::vector<Ref<Transform>>& lstPath) {
    std::vector<Vec3> positions;
    for (const Ref<Transform> point : lstPath) positions.push_back(point->Position());
    DrawPath(positions);
}

void PathDrawer::DrawPath(const std::vector<Vec3>& lstPosition) {
    ClearPath();
    // Written as `i + 1 <` because `size() - 1` would wrap around on an empty list.
    for (size_t i = 0; i + 1 < lstPosition.size(); ++i) AddArrow(lstPosition[i], lstPosition[i + 1]);
}

void PathDrawer::DrawBranchedPath(const std::vector<std::vector<Vec3>>& lstPath) {
    ClearPath();
    std::vector<Vec3> used;
    for (const std::vector<Vec3>& path : lstPath) {
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            // Points match only when exactly equal. Paths A-B-C and D-B-E give arrows at A, B and
            // D, with B pointing to C.
            if (std::ranges::find(used, path[i]) != used.end()) continue;
            used.push_back(path[i]);
            AddArrow(path[i], path[i + 1]);
        }
    }
}

void PathDrawer::ClearPath() {
    for (const Ref<PathArrow> arrow : arrows) {
        // At once, or the old arrows would be drawn under the new ones for a frame.
        if (arrow) arrow->GetObject().DestroyNow();
    }
    arrows.clear();
}

void PathDrawer::AddArrow(Vec3 start, Vec3 end) {
    const Ref<PathArrow> arrow = BexUtils::InstantiateObject(_arrowPrefab, GetTransform());
    arrow->Init(start, end);
    arrows.push_back(arrow);
}

}  // namespace TD
