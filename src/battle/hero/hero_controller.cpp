/*
 * Runs the hero's weapon skill as a cycle of three states and keeps the matching weapon, the gun
 * or its skill form, in the unit's list. `SetWeapon` has to come first, since the methods that
 * swap or show weapons use both without a check. From then on `ActiveSkill` starts the skill,
 * `UpdateSkill` moves it on by the frame time, and the swaps go through `UpdateWeapon`.
 */
#include "battle/hero/hero_controller.h"

#include <stdexcept>

#include <fmt/format.h>

#include "battle/flow/battle_manager.h"
#include "battle/hero/hero_skill_button.h"
#include "combat/unit/unit.h"
#include "combat/view/radar_renderer.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon.h"
#include "foundation/utils/object_utils.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/tables/config_manager.h"

void HeroController::Describe(Fields<HeroController>& fields) {
    fields.Base<JoystickController>();
    fields.Optional("_skillActiveTime", &HeroController::_skillActiveTime);
    fields.Optional("_skillCoolDown", &HeroController::_skillCoolDown);
    fields.Optional("_runningSmoke", &HeroController::_runningSmoke);
}

void HeroController::SetWeapon(WeaponId weaponId, int weaponLevel) {
    _weaponId = weaponId;
    const auto skillId = static_cast<WeaponSkillId>(weaponId);  // numbered alike
    const WenResourceManager& registry = *WenResourceManager::Instance();
    _weaponNormal = BexUtils::InstantiateObject(registry.GetWeapon(EnumName(weaponId)), GetTransform());
    _weaponSkill = BexUtils::InstantiateObject(registry.GetWeaponSkill(EnumName(skillId)), GetTransform());
    if (const WeaponRecord* gun = ConfigManager::GunRow(weaponId, weaponLevel))
        gun->Apply(_weaponNormal->Data());
    // Without a row the times stay as they were: 3 and 10 seconds, unless the template sets
    // others.
    if (const SkillRecord* skill = ConfigManager::SkillRow(skillId, weaponLevel)) {
        skill->Apply(_weaponSkill->Data());
        _skillActiveTime = skill->ActiveTime;
        _skillCoolDown = skill->CoolDown;
    }

    _weaponNormal->ApplyAttackRange();
    // Added directly, because `UpdateWeapon` would first remove entry 0 from a list that is still
    // empty.
    _unit->AddWeapon(_weaponNormal);
    _weaponSkill->GetObject().SetActive(false);
    _weaponSkill->ApplyAttackRange();

    // The field starts as `CoolDown`, so without this the hero would wait out a whole cool-down
    // before his first skill.
    _state = State::WaitActive;
    if (const Ref<HeroSkillButton> button = BattleManager::Instance()->UiHeroSkill()) button->Setup(skillId);
}

void HeroController::UpdateWeapon() {
    const bool isActive = _state == State::Active;
    _weaponNormal->GetObject().SetActive(!isActive);
    _weaponSkill->GetObject().SetActive(isActive);
    // Entry 0 is the weapon in use, whichever it is. When the state calls for the same one again,
    // as after a reset from `CoolDown`, it is taken out and put back.
    _unit->RemoveWeapon(0, false);
    _unit->AddWeapon(isActive ? _weaponSkill : _weaponNormal);
}

void HeroController::EnableRadarRenderer(bool isVisible) {
    // Both forms are set, so that the choice outlasts a swap.
    for (const Ref<TD::Weapon> weapon : {_weaponNormal, _weaponSkill}) {
        if (const auto view = weapon->GetRadar()->GetRadarRenderer()) view->Visible(isVisible);
    }
}

void HeroController::UpdateDT(float dt) {
    JoystickController::UpdateDT(dt);
    if (BattleManager::Instance()->CurrentState() == BattleManager::State::Battle) UpdateSkill(dt);
}

void HeroController::UpdateSkill(float dt) {
    if (_state == State::Active) {
        _activeTimer += dt;
        // With 3 seconds and steps of 0.4 the eighth step reaches 3.2 and ends the skill; the
        // cool-down then starts at 0, not at 0.2.
        if (_activeTimer < _skillActiveTime) return;
        _state = State::CoolDown;
        _coolDownTimer = 0;
        UpdateWeapon();
    } else if (_state == State::CoolDown) {
        _coolDownTimer += dt;
        // No swap is needed, as the gun came back when the skill ended. The timer is left as it
        // is, so `GetCoolDown` stays at or below zero until the next cool-down or reset.
        if (_coolDownTimer >= _skillCoolDown) _state = State::WaitActive;
    }
}

void HeroController::ActiveSkill() {
    if (_state != State::WaitActive) return;
    // Set before the swap, because `UpdateWeapon` chooses by the state.
    _state = State::Active;
    _activeTimer = 0;
    UpdateWeapon();
}

void HeroController::ResetSkill() {
    _state = State::WaitActive;
    _coolDownTimer = 0;
    _activeTimer = 0;
    UpdateWeapon();
}
