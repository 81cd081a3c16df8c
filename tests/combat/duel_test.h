// The fixture of tests in which units fight in the arena.
#pragma once

#include <vector>

#include "combat/arena.h"
#include "combat/combat_test.h"
#include "engine/core/world.h"

class DuelTest : public CombatTest {
protected:
    /// Adds up without rounding, so that a test can name the very tick on which something happens.
    static constexpr float kTick = 1.f / 32;

    void Ticks(int count) { game.Step(count, kTick); }

    /// Ticks until the unit's weapon has struck or fired, and keeps it from attacking again.
    void AttackOnce(Ref<TD::Unit> unit) {
        TD::Weapon& weapon = *unit->GetWeapon(0);
        for (const bool isAttacking : {true, false}) {
            for (int ticks = 0; weapon.IsAttacking() != isAttacking; ++ticks) {
                if (ticks > 200) throw std::runtime_error("the attack never came");
                Ticks(1);
            }
        }
        weapon.Data().AttackSpeed = 0;
    }

    /// One hit of a recipe written as JSON, from the attacker's weapon.
    static void Hit(Ref<TD::Unit> attacker, Ref<TD::Unit> target, std::string_view recipe) {
        target->TakeDamage(attacker->GetWeapon(0),
                           FromJson<TD::DealDamageData>(JsonValue::Parse(recipe, "recipe")));
    }

    static std::vector<double> HealthOf(const std::vector<Ref<TD::Unit>>& units) {
        std::vector<double> health;
        for (const auto unit : units) health.push_back(unit->GetRemainHp());
        return health;
    }

    static Vec2 PositionOf(Ref<Component> component) { return component->GetTransform().Position(); }

    /// Those that are out of their pools, oldest object first.
    template <class T>
    static std::vector<Ref<T>> Live() {
        return World::Get().FindAll<T>();
    }

    Ref<TD::Unit> Mouse(float x, float y = 0) { return arena.Place("mouse", {x, y}); }

    Arena arena{game};
    TD::TDObjectManager& manager = arena.Manager();
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3f;
}
