// How raiders and buildings show that they strike, are hit and fall.
#pragma once

#include "combat/unit/unit_phases.h"
#include "combat/view/unit_skeleton_renderer.h"

class Collider;

/// Faces its target for an attack and plays that to its end, although a mover asks for `Idle` on every
/// tick of a fight. Each hit makes it flinch, on top of whatever it is doing.
class FighterRenderer : public TD::UnitSkeletonRenderer {
public:
    static void Describe(Fields<FighterRenderer>& fields) { fields.Base<UnitSkeletonRenderer>(); }

    void Idle() override;
    void Attack(std::string_view animName) override;
    void TakeDamage() override;

private:
    void OnCreate() override;
    void FaceTarget();
};

/// A death phase that is seen from the blow itself, so also when that blow ends and freezes the battle.
/// The body leaves all radars at once, and a reset stands it up again.
class UnitFall : public TD::UnitDie {
public:
    static void Describe(Fields<UnitFall>& fields);

    void UpdateDt(float dt) override;
    void Reset() override;

private:
    void OnCreate() override;
    void FallIfDead();
    void SetFallen(bool isFallen);

    Ref<Collider> _collider;
    Ref<SceneObject> _effect;  // on while it lies
    bool _isFallen = false;
};
