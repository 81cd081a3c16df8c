// The four ways in which a projectile moves. Each moves and turns the projectile's object, and
// explodes it when the flight is over.
#pragma once

#include "combat/projectile/projectile_data.h"

namespace TD {

class Projectile;

class ProjectileFly {
public:
    virtual ~ProjectileFly() = default;

    Projectile& GetProjectile() const { return _projectile; }

    /// At every set-up of the projectile.
    virtual void Start() = 0;
    virtual void UpdateDt(float dt) = 0;

    const ProjectileFlyType FlyType;

protected:
    ProjectileFly(Projectile& projectile, ProjectileFlyType type) : FlyType(type), _projectile(projectile) {}

    Vec2 Position() const;
    void PlaceAt(Vec2 position) const;
    void RotateTowards(Vec2 direction) const;

    Projectile& _projectile;  // owns this flight
};

/// Along a fixed direction, at `Speed` x `Define::GlobalSpeedScale` world units a second.
class StraightFly final : public ProjectileFly {
public:
    explicit StraightFly(Projectile& projectile) : ProjectileFly(projectile, ProjectileFlyType::Straight) {}

    void Start() override;
    void UpdateDt(float dt) override;

private:
    Vec2 _direction{0};
    bool _isComplete = false;
};

/// Lobbed onto the point where the target stood, to land just before its life time is over.
class ArcFly final : public ProjectileFly {
public:
    explicit ArcFly(Projectile& projectile) : ProjectileFly(projectile, ProjectileFlyType::Arc) {}

    /// `height` above the line from `start` to `end` at `t` = 0.5, and on it at 0 and 1.
    static Vec2 CalculateParabola(Vec2 start, Vec2 end, float height, float t);

    void Start() override;
    void UpdateDt(float dt) override;

private:
    Vec2 _startPos{0};
    Vec2 _targetPos{0};
    float _duration = 0;
    float _timeRun = 0;
    float _maxHeightY = 0;
};

/// Chases its target at `Speed` world units a second: twenty times a straight shot's pace.
class HomingFly final : public ProjectileFly {
public:
    explicit HomingFly(Projectile& projectile) : ProjectileFly(projectile, ProjectileFlyType::Homing) {}

    void Start() override;
    void UpdateDt(float dt) override;

private:
    Ref<Unit> _target;
};

/// A beam that stays on the muzzle and points at the weapon's first target, while there is one.
class HitScanFly final : public ProjectileFly {
public:
    explicit HitScanFly(Projectile& projectile) : ProjectileFly(projectile, ProjectileFlyType::HitScan) {}

    void Start() override {}
    void UpdateDt(float dt) override;
    void UpdateTarget();

private:
    Ref<Unit> _target;
};

}  // namespace TD
