// A bare battlefield for tests and benchmarks: an object manager whose ids name the templates under
// "arena/", in tests/fixtures/templates/ or written with `Define`.
#pragma once

#include <string>
#include <string_view>

#include "combat/components.h"
#include "combat/core/coin.h"
#include "combat/core/td_object_manager.h"
#include "combat/projectile/explosion.h"
#include "combat/projectile/projectile.h"
#include "combat/unit/unit.h"
#include "combat/unit/visual_effect_object.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon.h"
#include "engine/data/templates.h"
#include "support/game.h"

// Resolves every id the same way, whatever the kind of object: "arena/" plus the id is the
// template, and the requested component is taken from it.
class ArenaTemplates : public TD::TDResourceManager {
public:
    Ref<TD::Unit> GetUnit(std::string_view id) const override { return Find<TD::Unit>(id); }
    Ref<TD::VisualEffectObject> GetVisualEffectObject(std::string_view id) const override {
        return Find<TD::VisualEffectObject>(id);
    }
    Ref<TD::Projectile> GetProjectile(std::string_view id) const override { return Find<TD::Projectile>(id); }
    Ref<TD::Explosion> GetExplosion(std::string_view id) const override { return Find<TD::Explosion>(id); }
    Ref<TD::Coin> GoldDropPrefab() const override { return Find<TD::Coin>("coin"); }

private:
    template <class T>
    static Ref<T> Find(std::string_view id) {
        const std::string name = "arena/" + std::string(id);
        // An id without a template gives an empty Ref, since existence is checked before the
        // template is fetched.
        return Templates::Exists(name) ? Templates::Get(name)->GetComponent<T>() : Ref<T>();
    }
};

// Holds a reference to the game, which must therefore outlive it. Units come from the manager's
// pool, and their templates from the files or from Define.
class Arena {
public:
    explicit Arena(Game& game, std::string_view name = "arena/arena") : _game(game) {
        // Component types have to be registered before the arena template is spawned, because the
        // template refers to them by name.
        RegisterCombatComponents();
        RegisterComponents<ArenaTemplates>();
        _manager = game.Spawn(name)->GetComponent<TD::TDObjectManager>();
    }

    TD::TDObjectManager& Manager() const { return *_manager; }

    // Writes the template that the id will resolve to, so call it before the id is first used.
    void Define(std::string_view id, std::string_view json) {
        _game.WriteAsset(fmt::format("templates/arena/{}.json", id), json);
    }

    /// A played unit from the pool.
    Ref<TD::Unit> Place(std::string_view id, Vec2 position = Vec2(0)) {
        const Ref<TD::Unit> unit = _manager->CreateUnit(id);
        unit->GetTransform().SetPosition({position, 0});
        // Play comes last, when the unit is already in position.
        unit->Play();
        return unit;
    }

    /// A played tower of a new kind, whose weapon has `weaponData` laid over that of "arena/tower".
    Ref<TD::Unit> PlaceTower(std::string_view weaponData = "{}", Vec2 position = Vec2(0)) {
        // Gives "tower1", "tower2" and so on. A fresh id for each call keeps towers with different
        // weapon data from sharing a template or a pooled unit.
        const std::string id = fmt::format("tower{}", ++_towerKinds);
        // Doubled braces are literal ones for fmt, which leaves two slots: the unit's id, equal to
        // the template's name, and the weapon data, inserted as raw JSON.
        Define(id, fmt::format(
                       R"({{"base": "arena/tower", "components": {{"Unit": {{"_id": "{}"}}}}, "children": [
                                   {{"name": "Weapon", "components": {{"Weapon": {{"_data": {}}}}}}}]}})",
                       id, weaponData));
        return Place(id, position);
    }

private:
    Game& _game;
    Ref<TD::TDObjectManager> _manager;
    int _towerKinds = 0;
};
