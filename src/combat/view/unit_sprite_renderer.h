// A unit view that shows one picture for each state.
#pragma once

#include "combat/view/unit_renderer.h"
#include "engine/render/sprite.h"

class SpriteRenderer;

namespace TD {

/// A state without a picture is ignored. The view starts in `Appear`, with its template's own sprite.
class UnitSpriteRenderer : public UnitRenderer {
public:
    enum class State { Appear, Idle, Walk, Attack, TakeDamage, Die };

    static void Describe(Fields<UnitSpriteRenderer>& fields);

    void PlayAnim(std::string_view /*animName*/) override {}
    void SetTimeScale(float /*timeScale*/) override {}
    void Appear() override { Enter(State::Appear, _sprAppear); }
    void Idle() override { Enter(State::Idle, _sprIdle); }
    void Walk() override { Enter(State::Walk, _sprWalk); }
    void Attack(std::string_view /*animName*/) override { Enter(State::Attack, _sprAttack); }
    void TakeDamage() override { Enter(State::TakeDamage, _sprTakeDamage); }
    void Die() override { Enter(State::Die, _sprDie); }
    void UpdateDt(float /*dt*/) override {}

private:
    void Enter(State state, const SpritePtr& sprite);

    Ref<SpriteRenderer> _spriteRenderer;
    SpritePtr _sprAppear;
    SpritePtr _sprIdle;
    SpritePtr _sprWalk;
    SpritePtr _sprAttack;
    SpritePtr _sprDie;
    SpritePtr _sprTakeDamage;
    State _state = State::Appear;
};

}  // namespace TD
