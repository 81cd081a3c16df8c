// The status effects and the visual effects that a unit carries.
#include <algorithm>

#include "combat/core/td_object_manager.h"
#include "combat/unit/unit.h"
#include "combat/unit/visual_effect_object.h"
#include "combat/view/unit_renderer.h"

namespace TD {

namespace {

// Buffs are counted by their data's id, whichever weapon they came from. As a plain function this
// is preferred to the template below when both arguments are buffs.
bool SharesStack(const Buff& a, const Buff& b) {
    return a.Data().Id == b.Data().Id;
}

// The other effects are counted per weapon, so two weapons can each fill a stack of their own on
// the same unit.
template <class Effect>
bool SharesStack(const Effect& a, const Effect& b) {
    return a.WeaponBy() == b.WeaponBy();
}

/// False when there is no effect or its stack is full.
template <class Effect>
bool Stack(std::vector<Effect>& list, std::optional<Effect>& effect) {
    // The limit comes from the incoming effect, and 0 or less means no limit. With a limit of 2
    // and two sharers listed, 2 >= 2 refuses the third. After a success the optional holds a
    // moved-from effect, so callers read the new one from the back of the list.
    if (!effect) return false;
    const int limit = effect->Data().Stackable;
    const auto sharesStack = [&](const Effect& other) { return SharesStack(other, *effect); };
    if (limit > 0 && std::ranges::count_if(list, sharesStack) >= limit) return false;
    list.push_back(std::move(*effect));
    return true;
}

// Compares addresses and not contents, so equal effects stay distinct. The argument must be the
// listed item itself; a copy is not found.
template <class Effect>
auto PlaceOf(std::vector<Effect>& list, const Effect& effect) {
    return std::ranges::find_if(list, [&](const Effect& other) { return &other == &effect; });
}

template <class Effect>
void Erase(std::vector<Effect>& list, const Effect& effect) {
    if (const auto place = PlaceOf(list, effect); place != list.end()) list.erase(place);
}

/// Advances the effects from last to first. The hit of a DOT reaches listeners, and they may change
/// the list or reset the unit, so no item is held across the call.
template <class Effect>
void Advance(Unit& unit, std::vector<Effect>& list, float dt, void (Effect::*update)(float),
             void (Unit::*remove)(const Effect&)) {
    // Going backwards, an erase shifts only items that have already been advanced: of three,
    // removing index 1 moves the old index 2 into its place. The index is checked again before
    // each use because the update can shorten the list.
    for (size_t i = list.size(); i-- > 0;) {
        if (i < list.size()) (list[i].*update)(dt);
        if (i < list.size() && list[i].IsExpired()) (unit.*remove)(list[i]);
    }
}

}  // namespace

// The bonus and the visual follow only once the buff is listed, so a refused buff changes nothing
// and returns false.
bool Unit::AddBuff(std::optional<Buff> buff) {
    if (!Stack(_lstBuffs, buff)) return false;
    _lstBuffs.back().GiveTo(_statBonus);
    AddEffect(&_lstBuffs.back().Data().Effect);
    return true;
}

void Unit::UpdateBuffs(float dt) {
    Advance(*this, _lstBuffs, dt, &Buff::Update, &Unit::RemoveBuff);
}

void Unit::RemoveBuff(const Buff& buff) {
    const auto place = PlaceOf(_lstBuffs, buff);
    // Leaving here for an unlisted buff keeps its bonus from being taken back twice.
    if (place == _lstBuffs.end()) return;
    // Must come before the erase: the argument refers to the list item, which the erase destroys
    // or overwrites with the next one.
    buff.TakeBackFrom(_statBonus);
    _lstBuffs.erase(place);
}

// Unlike the other effects, a DOT starts no visual when it is added, and a full stack drops it
// without a word to the caller.
void Unit::AddDOT(std::optional<DOT> dot) {
    Stack(_lstDOTs, dot);
}

void Unit::UpdateDOTs(float dt) {
    Advance(*this, _lstDOTs, dt, &DOT::UpdateDt, &Unit::RemoveDOT);
}

void Unit::RemoveDOT(const DOT& dot) {
    Erase(_lstDOTs, dot);
}

void Unit::AddKnockback(std::optional<Knockback> knockback) {
    if (Stack(_lstKnockbacks, knockback)) AddEffect(&_lstKnockbacks.back().Data().Effect);
}

void Unit::UpdateKnockbacks(float dt) {
    Advance(*this, _lstKnockbacks, dt, &Knockback::UpdateDt, &Unit::RemoveKnockback);
}

void Unit::RemoveKnockback(const Knockback& knockback) {
    Erase(_lstKnockbacks, knockback);
}

void Unit::AddStun(std::optional<Stun> stun) {
    if (Stack(_lstStuns, stun)) AddEffect(&_lstStuns.back().Data().Effect);
}

void Unit::UpdateStuns(float dt) {
    Advance(*this, _lstStuns, dt, &Stun::UpdateDt, &Unit::RemoveStun);
}

void Unit::RemoveStun(const Stun& stun) {
    Erase(_lstStuns, stun);
}

void Unit::AddEffect(const UnitEffect* effect) {
    if (!effect || !IsAlive()) return;
    if (effect->HasVisualEffect())
        AddVisualEffect(effect->VisualEffectId, effect->Duration, effect->Permanent);
    if (effect->HasAnimEffect() && _renderer) {
        // Undoes any earlier time scale, so the effect's animation runs at normal speed.
        _renderer->SetTimeScale(1);
        _renderer->PlayAnim(effect->AnimEffectId);
    }
}

void Unit::AddVisualEffect(std::string_view id, float duration, bool permanent) {
    const Ref<VisualEffectObject> visualEffect = TDObjectManager::Instance()->CreateVisualEffect(id);
    if (!visualEffect) return;
    visualEffect->Setup(id, duration, permanent, this);
    _lstVisualEffects.push_back(visualEffect);
}

void Unit::UpdateVisualEffects(float dt) {
    for (size_t i = _lstVisualEffects.size(); i-- > 0;) {
        const Ref<VisualEffectObject> visualEffect = _lstVisualEffects[i];
        visualEffect->UpdateDt(dt);
        if (visualEffect->IsExpired()) RemoveVisualEffect(visualEffect);
    }
}

// Taken by value because RemoveAllVisualEffects passes the list's own last item, which the erase
// would otherwise pull away before Delete is called.
void Unit::RemoveVisualEffect(Ref<VisualEffectObject> visualEffect) {
    // One that is not listed any more may be another unit's by now.
    if (std::erase(_lstVisualEffects, visualEffect) > 0) visualEffect->Delete();
}

void Unit::RemoveAllVisualEffects() {
    while (!_lstVisualEffects.empty()) RemoveVisualEffect(_lstVisualEffects.back());
}

}  // namespace TD
