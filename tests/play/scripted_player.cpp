// The scripted player between battles. Its fighting is in scripted_player_battle.cpp.
#include "play/scripted_player.h"

#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/transition/scene_transition.h"
#include "play/scripted_touches.h"
#include "screens/equipment/equipment_lookups.h"
#include "screens/equipment/equipment_views.h"
#include "screens/menu/ui_adventure_popup.h"

using namespace Scripted;

namespace {

constexpr float kBreathSeconds = 0.5f;
// With a breath in each step, this allows at least 30 seconds of game time.
constexpr int kMostStepsHome = 60;
// For each direction, so a search scrolls up to 60 times before it fails.
constexpr int kMostScrolls = 30;

/// Each leads one step nearer to the adventure page; the frontmost come first.
constexpr std::string_view kWaysHome[] = {"MessageBox/RowYesNo/Yes",
                                          "AbilityDrop/Offer",
                                          "BattleWin/Continue",
                                          "BattleDefeat/Home",
                                          "BattleSetting/Quit",
                                          "EquipmentItemInfo/Close",
                                          "HeroStat/Close",
                                          "EquipmentMerge/Close",
                                          "BuildingCardInfo/Close",
                                          "CancelSwap",
                                          "Battle/Pause",
                                          "Menu/AdventureTab"};
/// Where a tap closes a drop-down and presses nothing.
constexpr Vec2 kScreenEdge{2, 1000};

/// The least liked first.
constexpr std::string_view kGuns[] = {"equip_pistol", "equip_shotgun", "equip_bow", "equip_bazooka",
                                      "equip_flamethrower"};
/// Armour is enhanced only while it is more levels than this behind the weapon.
constexpr int kWeaponLead = 2;

PlayerDataManager& Player() {
    return *PlayerDataManager::Instance();
}

// Home is more than the scene: the adventure page must be the only popup, and the first battle
// must be behind the player, since a new player is led away from here.
bool IsHome() {
    return Scenes::Get().CurrentName() == "scene_main" && !SceneTransition::IsRunning() &&
           IsOpen("Adventure") && UIManager::GetVisiblePopupCount() == 1 &&
           Player().Tutorial().IsCompleteFirstBattle();
}

// A battle that is complete no longer counts, so that GoHome goes on to the buttons of its result
// page.
bool IsInFirstBattle() {
    return BattleManager::IsInstanceValid() && !SceneTransition::IsRunning() &&
           BattleManager::Instance()->CurrentState() != BattleManager::State::Complete &&
           !Player().Tutorial().IsCompleteFirstBattle();
}

void Press(Game& game, std::string_view path) {
    game.RunUntilTouchable(path);
    game.Tap(path);
    game.Run(kBreathSeconds);
}

/// Scrolls the popup's grid, on and then back, until the item is in reach, and taps it.
void PressItem(Game& game, const std::string& popup, const EquipItemPtr& item) {
    const Rect view = ScreenRectOf(game.Find(popup + "/Grid").GetRect());
    for (int scroll = 0; scroll < 2 * kMostScrolls; ++scroll) {
        for (const Ref<UIEquipmentItem> cell : CellsOf(game, popup)) {
            const Vec2 point = MiddleOf(*cell);
            // The cell must be in view 30 above and below its middle too, or the tap could land on
            // one that the grid's edge cuts off.
            const Vec2 margin{0, 30};
            if (cell->Info() != item || !view.Contains(point + margin) || !view.Contains(point - margin))
                continue;
            game.Tap(point);
            return game.Run(kBreathSeconds);
        }
        // The first 30 passes drag one way and the rest the other, so items on both sides of the
        // starting position are reached.
        game.FingerDown(view.Center());
        for (const float pixels : {40.f, 200.f})
            game.FingerMove(view.Center() + Vec2(0, scroll < kMostScrolls ? pixels : -pixels));
        game.Run(kBreathSeconds);
        game.FingerUp();
        game.Run(kBreathSeconds);
    }
    throw std::runtime_error(popup + " does not list " + item->Id);
}

/// Three of a kind, the one to keep first; or none.
Items FindMerge() {
    const Items owned = Gear::Inventory().Items();
    for (const EquipItemPtr& item : owned) {
        // The copy includes the item itself, so three entries mean a full set.
        Items alike = owned;
        std::erase_if(alike, [&](const EquipItemPtr& other) {
            return other->Id != item->Id || other->Rarity != item->Rarity;
        });
        // Mythical gear is left alone, however many copies there are.
        if (alike.size() < 3 || item->Rarity == EquipmentRarity::Mythical) continue;
        // Sorts in descending order, worn before unworn and then by level. Of a worn level 2 and
        // spares of levels 9, 4 and 1, the first three stay, and the worn one leads although its
        // level is lower.
        std::ranges::sort(alike, std::greater(), [](const EquipItemPtr& one) {
            return std::pair(Gear::Loadout().IsEquipped(one->Uid), one->Level);
        });
        alike.resize(3);
        return alike;
    }
    return {};
}

void MergeGear(Game& game) {
    // Searches afresh after each merge, since the result may complete another set of three.
    for (Items three = FindMerge(); !three.empty(); three = FindMerge()) {
        Press(game, "Equipment/OpenMerge");
        for (const EquipItemPtr& item : three) PressItem(game, "EquipmentMerge", item);
        Press(game, "Panel/Content/Merge");
        // The last of the three must have been used up. If it were still there, the same set would
        // be found again without end.
        if (Gear::Inventory().GetItem(three.back()->Uid)) throw std::runtime_error("the merge was refused");
        Press(game, "EquipmentMerge/Close");
    }
}

/// Among the items of one slot.
double Appeal(const EquipItemPtr& item) {
    // A weapon's base is 4 plus its place in kGuns, so a pistol has 4 and a flamethrower 8; one
    // that is not listed gets 9 and beats them all. Other gear uses its health. Each rarity step
    // adds half of the base, and each level then adds 5 percent: a bow one step up at level 10
    // scores 6 * 1.5 * 1.5 = 13.5.
    const ConfigEquipmentRecord& row = Gear::RowOf(*item);
    const double base = row.Type == EquipmentType::Weapon
                            ? 4.0 + static_cast<double>(std::ranges::find(kGuns, item->Id) - kGuns)
                            : row.BaseHP;
    return base * (1 + 0.5 * static_cast<int>(item->Rarity)) * (1 + 0.05 * item->Level);
}

void WearAndEnhanceGear(Game& game) {
    using enum EquipmentType;
    // The weapon comes first, because its new level limits how far the armour may go.
    for (const EquipmentType type : {Weapon, Armor, Helmet, Shoes}) {
        const Items owned = Gear::Inventory().GetLstItemsByType(type);
        if (owned.empty()) continue;
        const EquipItemPtr best = std::ranges::max(owned, {}, Appeal);
        // A worn item is opened through its slot, any other through the grid. Both ways must end
        // with its details open, where the enhance button is.
        if (Gear::Loadout().IsEquipped(best->Uid)) {
            Press(game, "Equipment/" + EnumName(type));
        } else {
            PressItem(game, "Equipment", best);
            Press(game, "Wear/Equip");
        }
        // Armour stops once it is two levels behind: with a weapon at level 10 it is enhanced up
        // to 8. A weapon goes on until the inventory says no.
        while (Gear::Inventory().CanEnhance(best->Uid) &&
               (type == Weapon || best->Level + kWeaponLead < Gear::Loadout().GetWeaponLevel()))
            Press(game, "Growth/Enhance");
        Press(game, "EquipmentItemInfo/Close");
    }
}

/// The lowest card first.
void UpgradeCards(Game& game) {
    const PlayerBuildingData& cards = Player().Building();
    const std::vector<VelBuildingId> deck = cards.GetEquippedBuildings();
    while (!deck.empty()) {
        // False sorts before true, so cards that can be upgraded come first, and the lowest level
        // among them wins. If the front one cannot be upgraded, none can, and the loop is done.
        const auto next = std::ranges::min_element(deck, {}, [&](VelBuildingId id) {
            return std::pair(!cards.CanUpgradeBuilding(id), cards.GetBuildingLevel(id));
        });
        if (!cards.CanUpgradeBuilding(*next)) return;
        // The position in the deck is also the number of the slot on the page.
        Press(game, fmt::format("BuildingCard/Slot{}", next - deck.begin()));
        Press(game, "BuildingCardInfo/Upgrade");
        Press(game, "BuildingCardInfo/Close");
    }
}

}  // namespace

// Looks at the screen anew in each step and takes at most one way out, because a tap can change
// which buttons are there. Throws when the steps run out, so a dead end fails the test.
void ScriptedPlayer::GoHome() {
    for (int step = 0; step < kMostStepsHome; ++step) {
        _game.Run(kBreathSeconds);
        if (IsHome()) return;
        // The first battle has to be played, since IsHome stays false until the tutorial notes it
        // as complete.
        if (IsInFirstBattle()) PlayBattle();
        // none_of stops at the first tap that succeeds, which makes the order of kWaysHome its
        // priority.
        if (std::ranges::none_of(kWaysHome, [&](std::string_view path) { return TryTap(_game, path); }))
            _game.Tap(kScreenEdge);
    }
    throw std::runtime_error(fmt::format("found no way home from {}", Scenes::Get().CurrentName()));
}

// Merging comes before wearing, so that the best item is chosen from what the merges leave. Going
// home at the end brings back the page from which StartBattle presses its button.
void ScriptedPlayer::SpendRewards() {
    Press(_game, "Menu/EquipTab");
    MergeGear(_game);
    WearAndEnhanceGear(_game);
    Press(_game, "Menu/TowersTab");
    UpgradeCards(_game);
    GoHome();
}

// Expects to be called at home. Returns false if the start is refused, and otherwise only once the
// battle is open and the transition is over.
bool ScriptedPlayer::StartBattle() {
    // Each pass wins back one point, so even an empty store is filled to the cost; with 3 of 5
    // points, two passes are enough.
    for (int point = 0; point < UIAdventurePopup::kEnergyCost; ++point) {
        if (Player().Energy().Value() >= UIAdventurePopup::kEnergyCost) break;
        Time::SetWallClock(Time::WallClock() + Vel::Define::DefaultEnergyPacing);
        _game.Run(1.1f);  // energy is looked at once a second
    }
    Press(_game, "Adventure/Start");
    // Still at home after the press and its breath means that no transition has begun.
    if (IsHome()) return false;
    _game.RunUntil([] { return IsOpen("Battle") && !SceneTransition::IsRunning(); });
    return true;
}
