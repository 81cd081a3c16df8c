/*
 * Changes the sprite when a unit's state changes; requests repeated on each tick end at the
 * comparison in Enter.
 */
#include "combat/view/unit_sprite_renderer.h"

#include "engine/render/sprite_renderer.h"

namespace TD {

void UnitSpriteRenderer::Describe(Fields<UnitSpriteRenderer>& fields) {
    fields.Base<UnitRenderer>();
    fields.Required("_spriteRenderer", &UnitSpriteRenderer::_spriteRenderer);
    fields.Optional("_sprAppear", &UnitSpriteRenderer::_sprAppear);
    fields.Optional("_sprIdle", &UnitSpriteRenderer::_sprIdle);
    fields.Optional("_sprWalk", &UnitSpriteRenderer::_sprWalk);
    fields.Optional("_sprAttack", &UnitSpriteRenderer::_sprAttack);
    fields.Optional("_sprDie", &UnitSpriteRenderer::_sprDie);
    fields.Optional("_sprTakeDamage", &UnitSpriteRenderer::_sprTakeDamage);
}

void UnitSpriteRenderer::Enter(State state, const SpritePtr& sprite) {
    // A state without a picture is not recorded either: after Idle, a Walk that has no sprite
    // leaves Idle current, so the next Idle changes nothing.
    if (state == _state || !sprite) return;
    _state = state;
    _spriteRenderer->SetSprite(sprite);
}

}  // namespace TD
