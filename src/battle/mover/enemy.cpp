/*
 * Walks an object along `_path`, turning it toward the next point as it goes; `_pathIndex` moves
 * on at each point reached, and past the last one nothing happens.
 */
#include "battle/mover/enemy.h"

#include <cmath>

#include <glm/ext/quaternion_common.hpp>

namespace {

constexpr float kReachedDistance = 0.1f;

/// Points the z axis along `direction`, which is of length 1, without rolling about it.
Quat Facing(Vec3 direction) {
    // A positive pitch turns z downward, hence the sign: straight up is -90 degrees. The clamp
    // keeps rounding from giving `asin` a value beyond 1.
    const float pitch = -std::asin(glm::clamp(direction.y, -1.f, 1.f));
    const float yaw = std::atan2(direction.x, direction.z);
    return FromEuler(Vec3(pitch, yaw, 0) * kRadToDeg);
}

}  // namespace

void Enemy::Describe(Fields<Enemy>& fields) {
    fields.Optional("_moveSpeed", &Enemy::_moveSpeed);
    fields.Optional("_rotationSpeed", &Enemy::_rotationSpeed);
    fields.Optional("_path", &Enemy::_path);
}

void Enemy::OnUpdate(float dt) {
    if (_pathIndex >= _path.size()) return;
    Transform& transform = GetTransform();
    const Vec3 point = _path[_pathIndex];
    const Quat facing = Facing(Normalized(point - transform.Position()));
    // Capped at 1, so a long frame ends at the target rotation and not beyond it.
    transform.SetRotation(glm::slerp(transform.Rotation(), facing, Clamp01(_rotationSpeed * dt)));
    transform.SetPosition(MoveTowards(transform.Position(), point, _moveSpeed * dt));
    if (glm::distance(transform.Position(), point) <= kReachedDistance) ++_pathIndex;
}
