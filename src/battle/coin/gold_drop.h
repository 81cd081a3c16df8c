// The coin that a killed enemy drops. It hops aside, lies until the hero comes near, flies to where he
// stood then and pays its silver.
#pragma once

#include <optional>
#include <string>

#include "combat/core/coin.h"
#include "foundation/singleton/singleton.h"

enum class SFXName : int;

/// `None` is silence.
class GoldDropSound : public Component {
public:
    static void Describe(Fields<GoldDropSound>& fields);

    void PlaySpawn() const;
    void PlayLanding() const;
    void PlayCollect() const;

private:
    SFXName _spawn{};
    SFXName _landing{};
    SFXName _collect{};
};

class GoldDrop : public TD::Coin {
public:
    static void Describe(Fields<GoldDrop>& fields);

    void Setup(Ref<BexObjectPool<TD::Coin>> pool, Ref<TD::Unit> enemy) override;
    void UpdateDt(float dt) override;
    const std::string& GetPoolId() const override { return _id; }

    /// Widened by the battle's pick-up factor.
    float GetCollectRadius() const;

private:
    enum class Phase { Dropping, Lying, Flying, Collected };

    void BeginArc(Phase phase, Vec3 target);
    /// True when the arc is complete.
    bool MoveAlongArc(float dt, float duration);
    bool IsHeroNear() const;
    void Collect();

    float _dropRadius = 2;
    float _dropDuration = 1;
    float _flyDuration = 0.3f;
    float _arcHeight = 2;
    float _collectRadius = 1;
    Vec3 _collectAnchor{0};  // from the hero's feet to where the flight ends
    Ref<GoldDropSound> _sound;
    std::string _id;  // of its pool

    Ref<TD::Unit> _hero;
    int _amount = 0;
    Phase _phase = Phase::Dropping;
    Vec3 _startPosition{0};
    Vec3 _targetPosition{0};
    float _arcTimer = 0;
};

/// A pool of coins outside the battle's tick, so they never move. Kills drop theirs through the
/// object manager instead.
class GoldDropManager : public ManualSingletonMono<GoldDropManager> {
public:
    static void Describe(Fields<GoldDropManager>& fields);

    BexObjectPool<TD::Coin>& GetPool();
    void Drop(Ref<TD::Unit> enemy);

private:
    Ref<Transform> _container;
    Ref<Transform> _flyTarget;
    std::optional<BexObjectPool<TD::Coin>> _pool;
};
