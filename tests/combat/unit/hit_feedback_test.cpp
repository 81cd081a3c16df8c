/*
 * Checks what a player hears and sees of a hit, from real attacks of placed units. Each test
 * defines its templates in the arena, places a target and a tower, and lets AttackOnce start the
 * fight. One test reads the order of clips from the sound log, the other the text and position of
 * the damage number.
 */
#include "combat/duel_test.h"
#include "combat/feedback/damage_number.h"
#include "engine/text/world_text.h"
#include "support/sound_log.h"

namespace TD {
namespace {

using testing::ElementsAre;

using HitFeedback = DuelTest;

TEST_F(HitFeedback, EachMomentOfAKillIsHeardInOrder) {
    game.SpawnJson(R"({"components": {"AudioManager": {}}})");
    SoundLog sounds;
    arena.Define("squeaker", R"({"base": "arena/mouse", "components": {
        "Unit": {"_sound": ".", "_appear": ".", "_stat": {"MaxHP": 10}}, "UnitAppear": {"_unit": ".", "_appearTime": 0.5},
        "UnitSound": {"_appear": "sfx_pop", "_die": "sfx_refuse", "_takeDamage": "sfx_enhance"}}})");
    // The shell and the explosion are named by id, so they can be defined after the cannon, as
    // long as that happens before it fires.
    arena.Define("cannon", R"({"base": "arena/tower", "children": [{"name": "Weapon", "components": {
        "WeaponSound": {"_shoot": "sfx_reward"},
        "Weapon": {"_sound": ".", "_data": {"WeaponType": "Ranged", "RangedData": {"ProjectileData": {
            "Id": "shell", "CreateExplosion": true, "Explosion": {"Id": "boom"}}}}}}}]})");
    arena.Define("shell", R"({"base": "arena/shot", "components": {"Projectile": {"_sound": "."},
        "ProjectileSound": {"_start": "sfx_enhance", "_hit": "sfx_pop", "_end": "sfx_reward"}}})");
    arena.Define("boom", R"({"base": "arena/blast", "components": {"Explosion": {"_sound": "."},
        "ExplosionSound": {"_start": "sfx_refuse"}}})");

    arena.Place("squeaker", {2, 0});
    // The squeaker has 10 health and the attack is 10, so one shot kills it.
    AttackOnce(arena.Place("cannon"));
    EXPECT_THAT(sounds.Take(), ElementsAre("pop", "reward", "enhance")) << "appear, shoot, start";
    Ticks(16);
    EXPECT_THAT(sounds.Take(), ElementsAre("pop", "refuse", "enhance", "reward", "refuse"))
        << "hit, die, take damage, end, explosion";
}

TEST_F(HitFeedback, TheNumberShowsAllTheDamageTakenAlsoBeyondTheLastHealth) {
    // The number's template is inactive, so the one live DamageNumber found later is the copy made
    // for the hit.
    manager.SetTdResourceManager(
        game.SpawnJson(R"({"components": {"ArenaTemplates": {"_damageNumber": "Number"}}, "children": [
            {"name": "Number", "active": false, "children": [{"name": "Text", "components": {"WorldText": {}}}],
             "components": {"DamageNumber": {"_txt": "Text", "_lstColors": ["#ffffff", "#ff0000"]}}}]})")
            ->GetComponent<ArenaTemplates>());
    arena.Define("marked", R"({"base": "arena/mouse", "children": [{"name": "Head", "position": [0, 1]}],
        "components": {"Unit": {"_dmgNumberPos": "Head"}}})");
    const Ref<Unit> mouse = arena.Place("marked", {2, 0});
    mouse->StatBonus().TakeDamageAddValue = 115;

    AttackOnce(arena.Place("tower"));
    ASSERT_EQ(Live<DamageNumber>().size(), 1u);
    EXPECT_THAT(PositionOf(Live<DamageNumber>()[0]), IsAt(2, 1));
    // The attack of 10 plus 115 makes 125, although the mouse had just 100 health to lose.
    EXPECT_EQ(Live<WorldText>().at(0)->Text(), "125");
}

}  // namespace
}  // namespace TD
