// Sits on a spawn point's marker while that is in view, and otherwise at the edge of the screen in its
// direction.
#pragma once

#include "engine/core/scene_object.h"

class Camera;

class SpriteIndicator : public Component {
public:
    static void Describe(Fields<SpriteIndicator>& fields);

    /// In the world.
    Vec3 Target() const { return _target; }

private:
    void OnCreate() override;
    void OnUpdate(float dt) override;

    bool IsTargetInView() const;
    Vec3 PointAtEdge() const;

    float _screenEdgePadding = 0.5f;  // a share of the screen; at 0.5 the edge has shrunk to the centre
    Ref<Camera> _camera;
    Vec3 _target{0};
    Ref<Transform> _parent;  // the marker
};
