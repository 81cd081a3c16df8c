// Views of buildings that play no animations, and the death of a wall.
#pragma once

#include <optional>
#include <vector>

#include "combat/unit/unit_phases.h"
#include "combat/view/unit_renderer.h"
#include "engine/render/sprite.h"

class SpriteRenderer;
class WallRenderer;
class WorldText;

namespace TD {
class UnitCollider;
}

/// A view that looks the same whatever its unit does.
class StillRenderer : public TD::UnitRenderer {
public:
    void PlayAnim(std::string_view /*animName*/) override {}
    void SetTimeScale(float /*timeScale*/) override {}
    void Appear() override {}
    void Idle() override {}
    void Walk() override {}
    void Attack(std::string_view /*animName*/) override {}
    void TakeDamage() override {}
    void Die() override {}
    void UpdateDt(float /*dt*/) override {}
    void Rotate(TD::Direction /*direction*/) override {}
    void Rotate(Vec2 /*direction*/) override {}
};

class BuildingRenderer : public StillRenderer {
public:
    static void Describe(Fields<BuildingRenderer>& fields);

    /// Shows the sprite that an `int` names, counted from 1.
    void Init(const std::any& param) override;

private:
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<SpritePtr> _lstSprites;
};

/// Shows what it yields on a label that stays readable when it turns.
class ScavengerShelterRenderer : public StillRenderer {
public:
    static void Describe(Fields<ScavengerShelterRenderer>& fields);

    /// Takes an `int`, a `float`, a `double` or a `std::string`.
    void Init(const std::any& param) override;
    void Rotate(TD::Direction direction) override;
    void Rotate(Vec2 direction) override;

private:
    void MirrorLabel(bool isMirrored);

    Ref<WorldText> _txt;
};

/// A gate or a stretch of a long wall.
class WallPartRenderer : public Component {
public:
    static void Describe(Fields<WallPartRenderer>& fields);

    /// From now on a hit on this part is a hit on the wall's unit.
    void Init(Ref<WallRenderer> wallRenderer);

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<TD::UnitCollider> _unitCollider;
    Ref<WallRenderer> _wallRenderer;
};

/// A long wall: two gates in the middle, and a row of parts outward from each. Left is along `_direction`.
class WallRenderer : public StillRenderer {
public:
    struct Param {
        int LeftPartCount = 1;
        int RightPartCount = 1;
    };

    static void Describe(Fields<WallRenderer>& fields);

    /// Builds the wall anew, from the last `Param` that it was given; before any, only the gates.
    void Init(const std::any& param) override;
    /// Builds it with the template's own counts.
    void Test() { Init(Param{_leftCount, _rightCount}); }
    void Clear();

private:
    void AddRow(Ref<WallPartRenderer> original, int count, Vec2 outward);
    void AddPart(Ref<WallPartRenderer> original, Vec2 position);

    Vec2 _direction{0};
    float _gateDistance = 0.96f;
    float _partDistance = 3;      // from a gate to its first part
    float _partDistance2 = 1.5f;  // from one part to the next
    Ref<WallPartRenderer> _leftPart;
    Ref<WallPartRenderer> _rightPart;
    Ref<WallPartRenderer> _leftGate;
    Ref<WallPartRenderer> _rightGate;
    int _leftCount = 1;
    int _rightCount = 1;
    std::optional<Param> _param;
    std::vector<Ref<WallPartRenderer>> _lstParts;
};

/// A death phase in which an effect takes the place of the view. At its end both are ready for the
/// next use, so a wall that is not deleted breaks over and over.
class WallBreak : public TD::UnitDie {
public:
    static void Describe(Fields<WallBreak>& fields);

    void UpdateDt(float dt) override;

private:
    Ref<SceneObject> _fxBreak;
    float _offRendererDelay = 0.1f;  // seconds
};
