// Flashes a unit's skeleton for a moment after each hit.
#pragma once

#include "engine/core/scene_object.h"

class SkeletonAnimation;

namespace TD {

class Unit;

/// It counts in the unit's ticks, so a flash lasts through a pause.
class ChangeColorWhenTakeDamage : public Component {
public:
    static void Describe(Fields<ChangeColorWhenTakeDamage>& fields);

    /// Starts the flash, or its time anew.
    void Play();
    void UpdateDt(float dt);

private:
    void OnStart() override;

    Ref<Unit> _unit;
    Ref<SkeletonAnimation> _skeletonAnim;
    Color _color{1, 0, 0, 1};
    float _duration = 0.25f;  // seconds
    float _timer = 0;
};

}  // namespace TD
