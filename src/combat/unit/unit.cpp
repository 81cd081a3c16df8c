// A unit's life, its tick and its weapons.
#include "combat/unit/unit.h"

#include "combat/core/td_object_manager.h"
#include "combat/feedback/health_bar.h"
#include "combat/mover/unit_controller.h"
#include "combat/sound/battle_sounds.h"
#include "combat/unit/unit_phases.h"
#include "combat/view/unit_renderer.h"
#include "combat/weapon/weapon.h"

namespace TD {

void UnitDefaultData::Describe(Fields<UnitDefaultData>& fields) {
    fields.Optional("Id", &UnitDefaultData::Id);
    fields.Optional("TeamId", &UnitDefaultData::TeamId);
    fields.Optional("GroupId", &UnitDefaultData::GroupId);
    fields.Optional("Stat", &UnitDefaultData::Stat);
    fields.Optional("StatBonus", &UnitDefaultData::StatBonus);
    fields.Optional("EffectScale", &UnitDefaultData::EffectScale);
    fields.Optional("Height", &UnitDefaultData::Height);
}

void Unit::Describe(Fields<Unit>& fields) {
    fields.Optional("_id", &Unit::_id);
    fields.Optional("_teamId", &Unit::_teamId);
    fields.Optional("_unitGroup", &Unit::_unitGroup);
    fields.Optional("_stat", &Unit::_stat);
    fields.Optional("_statBonus", &Unit::_statBonus);
    fields.Optional("_effectScale", &Unit::_effectScale);
    fields.Optional("_height", &Unit::_height);
    fields.Optional("_dmgNumberPos", &Unit::_dmgNumberPos);
    fields.Optional("_renderer", &Unit::_renderer);
    fields.Optional("_controller", &Unit::_controller);
    fields.Optional("_sound", &Unit::_sound);
    // The one required part: the tick, damage and healing use the health bar without a null check.
    fields.Required("_healthBar", &Unit::_healthBar);
    fields.Optional("_lstWeapon", &Unit::_lstWeapon);
    fields.Optional("_appear", &Unit::_appear);
    fields.Optional("_die", &Unit::_die);
    fields.Optional("_playOnStart", &Unit::_playOnStart);
}

void Unit::OnCreate() {
    // Covers the weapons that came with the template; later ones get their owner in `AddWeapon`.
    for (const Ref<Weapon> weapon : _lstWeapon) weapon->SetUnit(this);
}

void Unit::OnStart() {
    if (_playOnStart) Play();
}

void Unit::OnDestroy() {
    // At shutdown the manager may be gone before the unit, so its validity is asked before the
    // instance.
    if (!TDObjectManager::IsInstanceValid()) return;
    if (const auto manager = TDObjectManager::Instance()) manager->RemoveUnitFromFilter(this);
}

void Unit::Setup(const UnitDefaultData& data) {
    // Must come first: it empties the bonuses and drops the regeneration, both of which are filled
    // in below.
    Reset();
    _id = data.Id;
    _teamId = data.TeamId;
    _unitGroup = data.GroupId;
    // Copies the pointer, not the values, so a change to this stat reaches every unit set up from
    // the same data.
    _stat = data.Stat;
    _statBonus.Merge(data.StatBonus);
    _effectScale = data.EffectScale;
    _height = data.Height;
    // Reads the recovery effect from the new stat, so it has to follow that assignment.
    _healthOT = std::make_unique<HealthOT>(this, _stat->HPRecover.Effect);
}

void Unit::Reset() {
    _statBonus = {};
    for (const Ref<Weapon> weapon : _lstWeapon) weapon->Bonus() = {};
    _healthOT.reset();
    _lstBuffs.clear();
    _lstDOTs.clear();
    _lstKnockbacks.clear();
    _lstStuns.clear();
    RemoveAllVisualEffects();
    // No damage received means full health, whatever the maximum becomes later.
    _damageReceive = 0;
    _isControlled = false;
    if (_controller) _controller->Reset();
    if (_appear) _appear->Reset();
    if (_die) _die->Reset();
}

void Unit::Play() {
    TDObjectManager::Instance()->AddUnitToFilter(this);
    for (const Ref<Weapon> weapon : _lstWeapon) weapon->Play();
    if (_controller) _controller->Play();
    // Until this is set `UpdateDt` returns at once; `Delete` clears it again.
    _isRunning = true;
}

void Unit::UpdateDt(float dt) {
    if (!_isRunning) return;

    // One phase runs per tick. Death is tested first, so a unit killed while it appears goes
    // straight to its death phase, and a living one neither moves nor shoots until its appearance
    // is complete.
    if (!IsAlive()) {
        _die ? _die->UpdateDt(dt) : Delete();
    } else if (_appear && !_appear->IsComplete()) {
        _appear->UpdateDt(dt);
    } else {
        UpdateLiving(dt);
    }

    if (_sound) _sound->UpdateDt(dt);
    _healthBar->UpdateDt(dt);
    OnUpdateDt.Invoke(dt);
}

void Unit::UpdateLiving(float dt) {
    // Cleared before the knock-backs and stuns run, as they hold the unit for one tick at a time.
    // Weapons and controller read the flag afterwards, so they must stay below these updates.
    _isControlled = false;
    UpdateKnockbacks(dt);
    UpdateStuns(dt);
    UpdateDOTs(dt);
    UpdateBuffs(dt);
    if (_healthOT) _healthOT->UpdateDt(dt);
    UpdateVisualEffects(dt);

    // By index: the listeners of a strike may add or remove weapons.
    for (size_t i = 0; i < _lstWeapon.size(); ++i) {
        // Refers to the weapon itself and not to its slot, so it stays valid when an added weapon
        // makes the list reallocate.
        Weapon& weapon = *_lstWeapon[i];
        weapon.ApplyControlled(_isControlled);
        weapon.UpdateDt(dt);
    }
    if (UnitController* controller = _controller.Get()) {
        controller->ApplyControlled(_isControlled);
        controller->UpdateDT(dt);
    }
    if (_renderer) _renderer->UpdateDt(dt);
}

void Unit::Die() {
    // Makes `IsAlive` false even when the call comes at full health, and trims overkill: with 100
    // health and 130 received, 100 is stored and 0 remains.
    _damageReceive = GetMaxHP();
    RemoveAllVisualEffects();
    // Done before `OnDie`, so its listeners run after the unit has left the team and group lists.
    TDObjectManager::Instance()->RemoveUnitFromFilter(this);
    OnDie.Invoke();
    if (_sound) _sound->PlayDie();
}

void Unit::Delete() {
    // Stops the tick first. `OnDelete` comes last, so its listeners see a unit that is already
    // handed back.
    _isRunning = false;
    RemoveAllVisualEffects();
    TDObjectManager::Instance()->ReturnUnit(this);
    OnDelete.Invoke();
}

void Unit::AddWeapon(Ref<Weapon> weapon) {
    Transform& transform = weapon->GetTransform();
    // The parent is set before the local pose, which then puts the weapon exactly on the unit.
    transform.SetParent(GetTransform());
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(kNoRotation);
    weapon->SetUnit(this);
    // Goes to the end, so it becomes the main weapon only if the list was empty.
    _lstWeapon.push_back(weapon);
}

void Unit::RemoveWeapon(int index, bool isDestroy) {
    // `std::ssize` is signed, which keeps the comparison with an `int` free of unsigned
    // conversion.
    if (index < 0 || index >= std::ssize(_lstWeapon)) return;
    // Must precede the erase, which drops the list's reference and shifts later weapons down by
    // one. Removing index 0 makes the next weapon the main one.
    if (isDestroy) _lstWeapon[index]->GetObject().Destroy();
    _lstWeapon.erase(_lstWeapon.begin() + index);
}

Ref<Weapon> Unit::GetWeapon(int index) const {
    return index < 0 || index >= std::ssize(_lstWeapon) ? Ref<Weapon>() : _lstWeapon[index];
}

}  // namespace TD
