// What the battle knows of the button that fires the hero's skill. The screens supply the rest.
#pragma once

#include "engine/core/scene_object.h"

enum class WeaponSkillId : int;

/// The battle switches its object on for each wave and off between them.
class HeroSkillButton : public Component {
public:
    /// The battle's hero exists, and has been given the gun of this skill.
    virtual void Setup(WeaponSkillId skillId) = 0;
    /// A wave begins: makes the hero's skill ready. The object may still be off.
    virtual void ResetSkill() = 0;
};
