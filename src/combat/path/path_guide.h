// A line of evenly spaced arrows between two objects, which follows them as they move.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/scene_object.h"

namespace TD {

class PathGuide : public Component {
public:
    static void Describe(Fields<PathGuide>& fields);

    /// Switches the guide on; it stays empty unless it has both ends.
    void Show(Ref<Transform> from, Ref<Transform> to);
    void Hide() { GetObject().SetActive(false); }

    /// Lays the arrows anew. The last stands on the end, at least one spacing after the one before.
    void UpdatePath();
    void ClearPath();
    void CreateArrow(Vec3 position, Vec3 direction);

private:
    void OnUpdate(float dt) override;
    void OnDestroy() override;

    Ref<SceneObject> TakeArrow();

    Ref<SceneObject> _arrowPrefab;
    Ref<Transform> _transFrom;
    Ref<Transform> _transTo;
    float _arrowSpacing = 1;
    std::vector<Ref<SceneObject>> _activeArrows;
    std::deque<Ref<SceneObject>> _arrowPool;
    bool _isActive = false;
};

}  // namespace TD
