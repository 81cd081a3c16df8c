// The sounds of units, weapons, projectiles and explosions: which effect of the catalogue plays at
// which moment. An empty name is silence.
#pragma once

#include <optional>
#include <string>

#include "combat/sound/sound_timing.h"
#include "engine/core/scene_object.h"

namespace TD {

class UnitSound : public Component {
public:
    static void Describe(Fields<UnitSound>& fields);

    void PlayAppear() const { PlaySound(_appear); }
    void PlayTakeDamage() const { PlaySound(_takeDamage); }
    void PlayDie() const { PlaySound(_die); }
    /// For each tick of standing, and of walking.
    void PlayIdle(float dt);
    void PlayWalk(float dt);

    virtual void UpdateDt(float /*dt*/) {}

private:
    std::string _appear;
    std::optional<SoundLoop> _idleSound;
    std::string _takeDamage;
    std::string _die;
    std::optional<WalkSound> _walkSound;
};

class WeaponSound : public Component {
public:
    static void Describe(Fields<WeaponSound>& fields);

    void PlayShoot() const { PlaySound(_shoot); }

private:
    std::string _shoot;
};

class ProjectileSound : public Component {
public:
    static void Describe(Fields<ProjectileSound>& fields);

    void PlayStart() const { PlaySound(_start); }
    void PlayHit() const { PlaySound(_hit); }
    void PlayEnd() const { PlaySound(_end); }
    /// Advances the sound of the flight, which starts afresh whenever the object is switched on.
    void UpdateDt(float dt);

private:
    void OnEnable() override;

    std::string _start;
    std::string _hit;
    std::string _end;
    std::optional<SoundLoop> _soundLoop;
};

class ExplosionSound : public Component {
public:
    static void Describe(Fields<ExplosionSound>& fields);

    void PlayStart() const { PlaySound(_start); }

private:
    std::string _start;
};

}  // namespace TD
