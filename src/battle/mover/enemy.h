// Walks its object along fixed points, outside the battle's tick, turning its z axis the way it goes.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"

class Enemy : public Component {
public:
    static void Describe(Fields<Enemy>& fields);

private:
    void OnUpdate(float dt) override;

    float _moveSpeed = 5;  // world units a second
    float _rotationSpeed = 10;
    std::vector<Vec3> _path;
    size_t _pathIndex = 0;
};
