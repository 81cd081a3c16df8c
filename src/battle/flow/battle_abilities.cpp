// The battle manager's abilities: what is offered when the hero gains a level, and what a pick does.
#include <algorithm>

#include "battle/building/building.h"
#include "battle/flow/ability_offer.h"
#include "battle/flow/battle_config.h"
#include "battle/flow/battle_manager.h"
#include "battle/map/map.h"
#include "combat/core/td_object_manager.h"
#include "combat/weapon/weapon.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/random_utils.h"
#include "gamedata/define/define.h"
#include "gamedata/tables/config_manager.h"
#include "ui/popup/ui_popup.h"
#include "ui/ui_manager.h"

namespace {

/// "Archer_Volley" is for archers. The kind may also be given by its number.
std::optional<VelBuildingId> TowerKindOf(std::string_view abilityId) {
    // Without an underscore `find` returns `npos`, and the whole id is taken as the kind.
    const std::string_view name = abilityId.substr(0, abilityId.find('_'));
    if (const auto number = ParseNumber<int>(name)) return static_cast<VelBuildingId>(*number);
    return EnumFromName<VelBuildingId>(name);
}

void GiveToTower(const ConfigAbilityRecord& record, Building& tower) {
    const Ref<TD::Unit> unit = tower.BuildingUnit();
    // A tower without a unit or a first weapon gets nothing, not even the damage or the level.
    if (!unit || !unit->GetWeapon(0)) return;
    // Projectiles and levels are whole numbers, so a bonus of 2.9 counts as 2 there. Damage uses
    // the bonus with its fraction.
    const int count = TruncateToInt(record.Bonus);
    switch (record.Type) {
        case AbilityType::TowerProjectile: unit->GetWeapon(0)->Bonus().ProjectileCountAdd += count; break;
        case AbilityType::TowerDMG: unit->StatBonus().AttackAddPercent += record.Bonus; break;
        case AbilityType::TowerMaxLevel:
            if (tower.CanUpgrade()) tower.UpgradeBuilding(count);
            break;
        default: break;
    }
}

}  // namespace

Task<> BattleManager::OpenAbilityDrop() {
    // The earlier offer is passed on before the member is overwritten, which makes a chain: while
    // A is open, B waits for A and C waits for B.
    _lastOffer = OfferAfter(_lastOffer);
    return _lastOffer;
}

Task<> BattleManager::OfferAfter(Task<> earlier) {
    if (earlier.IsRunning()) co_await earlier;
    // Asked after the wait, because the battle may have ended while the earlier offer was open.
    if (IsOver()) co_return;

    const Ref<TD::TDObjectManager> objects = TD::TDObjectManager::Instance();
    objects->IsPause.Hold(*this);
    const bool isCustom = _battleConfig->UsingCustomAbility;
    // Drawn only now, so that the stacks gained from the earlier offer already count against
    // `MaxStack`.
    const AbilityOffer offer{isCustom ? CustomAbilities() : RandomAbilities()};
    // A random draw can come out empty, and then no popup is shown and the pause ends at once. A
    // custom list is shown as it is, even when empty.
    if (isCustom || !offer.Abilities.empty()) {
        _offerPopup = UIManager::ShowPopupWaitToHide(EnumName(VelPopupName::AbilityDrop), offer);
        co_await _offerPopup;
    }
    objects->IsPause.Release(*this);
}

void BattleManager::CloseOffer() {
    if (!_offerPopup.IsRunning()) return;
    _offerPopup.Stop();
    // Not through its controller, which would leave alone a popup that is only about to show.
    if (const Ref<UIPopup> popup = UIManager::Instance()->GetPopup(EnumName(VelPopupName::AbilityDrop)))
        popup->Hide(true);
}

AbilityRarity BattleManager::RandomRarity() const {
    // Both thresholds count from 0, so a growing chance of the mythical eats into that of the legendary.
    const AbilityDropRate& rate = _battleConfig->AbilityDropRate;
    const float roll = GlobalRandom().Value();
    // With `Mythical` 0.05, `MythicalPlus` 0.01 and `Legendary` 0.3, wave index 3 gives a
    // threshold of 0.07. A roll of 0.06 is mythical, 0.2 is legendary and 0.5 is common, which
    // leaves the legendary a chance of 0.23.
    if (roll < rate.Mythical + rate.MythicalPlus * static_cast<float>(_waveIndex - 1))
        return AbilityRarity::Mythical;
    return roll < rate.Legendary ? AbilityRarity::Legendary : AbilityRarity::Common;
}

std::vector<const ConfigAbilityRecord*> BattleManager::RandomAbilities() const {
    // The span is only a view, so the shuffle reorders the ability table's own list for this
    // rarity. Nothing may rely on the order of that list.
    std::span rows = ConfigManager::Ability().GetByRarity(RandomRarity());
    BexUtils::Shuffle(rows);

    const auto& types = _battleConfig->LstAbilityTypes;
    std::vector<const ConfigAbilityRecord*> offered;
    for (const ConfigAbilityRecord* row : rows) {
        // The rows are already shuffled, so taking the first that fit is a fair draw. When too few
        // fit, the offer is shorter and no other rarity fills it up.
        if (std::ssize(offered) == Vel::Define::DefaultAbilityCount) break;
        const bool isAllowed = !types || std::ranges::count(*types, row->Type) > 0;
        // A row with a `MaxStack` of 2 is offered after 0 or 1 picks and no longer after 2.
        if (isAllowed && AbilityStacks(row->Id) < row->MaxStack) offered.push_back(row);
    }
    return offered;
}

std::vector<const ConfigAbilityRecord*> BattleManager::CustomAbilities() const {
    std::vector<const ConfigAbilityRecord*> offered;
    // Keeps the order of the list and drops ids that the table does not know. Rarity, allowed
    // types and stacks play no part here.
    for (const std::string& id : _battleConfig->ListAbilityCustom) {
        if (const ConfigAbilityRecord* row = ConfigManager::Ability().GetById(id)) offered.push_back(row);
    }
    return offered;
}

void BattleManager::AddAbilityHero(const ConfigAbilityRecord& record) {
    ++_dctAbilities[record.Id];
    // The hero must hold a weapon, also for the abilities that change only his own stats.
    // `CreateHero` equips him through `SetWeapon`.
    TD::Weapon& weapon = *_hero->GetWeapon(0);
    TD::UnitStatBonus& hero = _hero->StatBonus();
    switch (record.Type) {
        // Bonuses add up and do not multiply: two picks of 0.1 add 0.2, not 0.21.
        case AbilityType::AttackSpeed: weapon.Bonus().AttackSpeedAddPercent += record.Bonus; break;
        case AbilityType::AttackRange:
            weapon.Bonus().AttackRangeAddPercent += record.Bonus;
            // Unlike the other bonuses here, range takes a further call after the sum has changed.
            weapon.ApplyAttackRange();
            break;
        case AbilityType::Lifesteal: weapon.Bonus().LifeStealAddPercent += record.Bonus; break;
        case AbilityType::Attack: hero.AttackAddPercent += record.Bonus; break;
        case AbilityType::Speed: hero.SpeedAddPercent += record.Bonus; break;
        case AbilityType::HealthRecovery: hero.HPRecoveryAddPercent += record.Bonus; break;
        case AbilityType::MaxHP: hero.HPAddPercent += record.Bonus; break;
        default: break;
    }
}

void BattleManager::AddAbilityTower(const ConfigAbilityRecord& record) {
    const std::optional<VelBuildingId> kind = TowerKindOf(record.Id);
    if (!kind) return;
    const std::vector<Ref<Building>> towers = _map->GetBuildingsByType(*kind);
    // Leaves before the count below, so a pick that reached no tower does not use up a stack.
    if (towers.empty()) return;
    for (const Ref<Building> tower : towers) GiveToTower(record, *tower);
    // Counted once for the pick, not for each tower: three archers that gain from it still make
    // one stack.
    ++_dctAbilities[record.Id];
}

int BattleManager::AbilityStacks(const std::string& abilityId) const {
    // `find` leaves the map as it is, where `[]` would add an entry for each id asked about and
    // could not be used in a const method.
    const auto found = _dctAbilities.find(abilityId);
    return found == _dctAbilities.end() ? 0 : found->second;
}
