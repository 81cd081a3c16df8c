/*
 * Keeps a line of arrows between two transforms by laying it anew on every update. To avoid
 * creating objects each time, `ClearPath` moves the arrows in use to a pool, and `TakeArrow` draws
 * from that pool before it instantiates the prefab. `Show` sets the ends, and `OnDestroy` disposes
 * of the arrows.
 */
#include "combat/path/path_guide.h"

#include "combat/core/utils.h"

namespace TD {

void PathGuide::Describe(Fields<PathGuide>& fields) {
    fields.Required("_arrowPrefab", &PathGuide::_arrowPrefab);
    fields.Optional("_transFrom", &PathGuide::_transFrom);
    fields.Optional("_transTo", &PathGuide::_transTo);
    fields.Optional("_arrowSpacing", &PathGuide::_arrowSpacing);
}

void PathGuide::Show(Ref<Transform> from, Ref<Transform> to) {
    _transFrom = from;
    _transTo = to;
    _isActive = from && to;
    _isActive ? UpdatePath() : ClearPath();
    GetObject().SetActive(true);
}

// Reads both ends unchecked, so a caller must make sure that they are set, as `Show` and
// `OnUpdate` do.
void PathGuide::UpdatePath() {
    ClearPath();
    const Vec3 from = _transFrom->Position();
    const Vec3 to = _transTo->Position();
    const Vec3 direction = Normalized(to - from);
    // Distance 3.5 with spacing 1 gives 3 steps: arrows at 1 and 2, then the last at 3.5. A
    // spacing of 0 or less leaves only the last.
    const int steps = _arrowSpacing > 0 ? TruncateToInt(glm::distance(from, to) / _arrowSpacing) : 0;
    for (int i = 1; i < steps; ++i)
        CreateArrow(from + direction * _arrowSpacing * static_cast<float>(i), direction);
    CreateArrow(to, direction);
}

void PathGuide::ClearPath() {
    for (const Ref<SceneObject> arrow : _activeArrows) {
        if (!arrow) continue;
        arrow->SetActive(false);
        _arrowPool.push_back(arrow);
    }
    _activeArrows.clear();
}

void PathGuide::CreateArrow(Vec3 position, Vec3 direction) {
    const Ref<SceneObject> arrow = TakeArrow();
    arrow->GetTransform().SetPosition(position);
    arrow->GetTransform().SetRotation(Utils::RotateToDirection(direction, 1));
    arrow->SetActive(true);
    _activeArrows.push_back(arrow);
}

void PathGuide::OnUpdate(float /*dt*/) {
    if (_isActive && _transFrom && _transTo) UpdatePath();
}

void PathGuide::OnDestroy() {
    // Moves the arrows in use to the pool first, so that the loop below reaches them too.
    ClearPath();
    for (const Ref<SceneObject> arrow : _arrowPool) {
        if (arrow) arrow->Destroy();
    }
    _arrowPool.clear();
}

Ref<SceneObject> PathGuide::TakeArrow() {
    while (!_arrowPool.empty()) {
        const Ref<SceneObject> arrow = _arrowPool.front();
        _arrowPool.pop_front();
        if (arrow) return arrow;
    }
    return Instantiate(_arrowPrefab, GetTransform());
}

}  // namespace TD
