/*
 * Measures combat frames with a steady number of enemies walking through the fire of a fixed block
 * of towers. The setup places the towers, then a step function tops up the enemies and runs one
 * game frame. That same function first warms the battle up untimed and is then what the timed loop
 * runs, so the cost of replacing the dead is part of the result.
 */
#include <benchmark/benchmark.h>

#include "combat/arena.h"
#include "combat/mover/unit_controller.h"
#include "engine/math/random.h"

namespace {

constexpr int kTowers = 40;
constexpr int kTowersInARow = 8;
/// About one battle map, whatever the number of enemies: more of them means a denser crowd.
constexpr Vec2 kField{16, 24};

/// Walks down the field and comes in again at the top.
struct Walker : TD::UnitController {
    void Play() override {}
    void ApplyControlled(bool isControlled) override { Pause = isControlled; }
    void UpdateDT(float dt) override {
        if (Pause) return;
        // The speed is read anew on each update, so a change to it, such as a slowing buff, shows
        // at once.
        Vec3 position = GetTransform().Position();
        position.y -= _unit->GetSpeed() * dt * TD::Define::GlobalSpeedScale;
        // Adding the height instead of setting it keeps the overshoot: -0.1 becomes 23.9, and
        // walkers keep their spacing across the seam.
        if (position.y < 0) position.y += kField.y;
        GetTransform().SetPosition(position);
    }
};

/// Like the game's enemies, it has a weapon whose radar looks out for buildings.
constexpr const char* kEnemy = R"({
    "base": "arena/tower", "layer": "Enemy",
    "components": {
        "Unit": {"_id": "enemy", "_teamId": "Mouse", "_unitGroup": "Walker", "_controller": "."},
        "Walker": {"_unit": "."}},
    "children": [
        {"name": "Weapon", "components": {"Weapon": {"_data": {"AttackRange": 0.5}}}},
        {"name": "Weapon/Radar", "components": {
            "TriggerArea": {"Layers": ["Building"]}, "Radar": {"_lstTargetTeam": ["Daskor"]}}}]})";

// Towers take these in turn by index. With 40 towers and four weapons that makes ten of each, and
// since a row holds eight, every column has a single kind.
constexpr const char* kWeapons[] = {
    R"({"WeaponType": "Ranged", "AttackSpeed": 2, "AttackRange": 4, "RangedData": {"ProjectileNumber": 3,
        "ProjectileData": {"LifeTime": 1, "CollisionDamage": {"Impact": {
            "Effect": {"effects": "VisualEffect", "VisualEffectId": "spark", "Duration": 0.25}}}}}})",
    R"({"WeaponType": "Ranged", "AttackRange": 4, "RangedData": {"ProjectileData": {
        "FlyType": "Arc", "LifeTime": 1, "DealCollisionDamage": false, "CreateExplosion": true,
        "Explosion": {"LifeTime": 0.5, "CollisionDamage": {"effects": ["Impact", "Knockback"], "Knockback": {"Force": 10}}}}}})",
    R"({"WeaponType": "Ranged", "AttackRange": 4, "RangedData": {
        "ProjectileShootMultipleType": "MultiTarget", "ProjectileNumber": 3, "ProjectileData": {
            "FlyType": "Homing", "Speed": 8, "CollisionDamage": {"effects": ["Impact", "Buff"],
                "Buff": {"Id": "Slow", "Stackable": 1, "Duration": 2, "StatBonus": {"SpeedAddPercent": -0.5}}}}}})",
    R"({"WeaponType": "Ranged", "AttackRange": 4, "RangedData": {"ProjectileData": {
        "Id": "beam", "FlyType": "HitScan", "LifeTime": 1, "DealCollisionDamage": false, "StayInterval": 0.25,
        "StayDamage": {"effects": "DOT", "DOT": {"Stackable": 1, "Interval": 0.5, "Duration": 2}}}}})",
};

/// A whole frame but for drawing, in which each enemy that dies is replaced.
void CombatFrame(benchmark::State& state) {
    Game game;
    RegisterComponents<Walker>();
    Arena arena(game);
    arena.Define("enemy", kEnemy);
    for (int i = 0; i < kTowers; ++i) {
        const Vec2 cell = Vec2(i % kTowersInARow, i / kTowersInARow) + 0.5f;
        // Centres each tower in its share of the field, which is 8 columns by 5 rows. Tower 9 has
        // the cell (1.5, 1.5) and so stands at (3, 7.2).
        const Vec2 position = cell * kField / Vec2(kTowersInARow, kTowers / kTowersInARow);
        // Health far beyond what the enemies can take away keeps the number of towers constant.
        arena.PlaceTower(kWeapons[i % std::size(kWeapons)], position)->Stat().MaxHP = 1e12;
    }

    int spawned = 0;
    const auto step = [&] {
        // The team is counted again after each placing, so the loop relies on a placed enemy
        // joining its team at once; otherwise it would not end.
        for (; std::ssize(arena.Manager().GetUnitsByTeam("Mouse")) < state.range(0); ++spawned)
            arena.Place("enemy", Vec2{GlobalRandom().Value(), GlobalRandom().Value()} * kField);
        game.Step();
    };
    // Lets shots, buffs and deaths build up before timing starts, as the first frames have none of
    // them.
    for (int frame = 0; frame < 600; ++frame) step();

    // Forgets the initial crowd and the warm-up's replacements. From here each spawn stands for
    // one death, so the average per iteration is kills per frame.
    spawned = 0;
    for (auto _ : state) step();
    state.counters["kills"] = benchmark::Counter(spawned, benchmark::Counter::kAvgIterations);
}
BENCHMARK(CombatFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
