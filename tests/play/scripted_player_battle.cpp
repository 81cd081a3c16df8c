// The scripted player in battle. It builds along the raiders' routes, but no mazes.
#include <algorithm>
#include <numbers>
#include <set>

#include "battle/building/building.h"
#include "battle/flow/battle_config.h"
#include "battle/flow/battle_manager.h"
#include "battle/grid/grid_map.h"
#include "battle/hero/hero_controller.h"
#include "battle/map/map.h"
#include "battle/map/row_tree.h"
#include "battle/wave/spawn_enemy_wave.h"
#include "combat/camera/camera_follow.h"
#include "combat/core/td_object_manager.h"
#include "combat/weapon/weapon.h"
#include "engine/canvas/canvas_text.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/render/camera.h"
#include "engine/transition/scene_transition.h"
#include "gamedata/define/define.h"
#include "gamedata/tables/config_manager.h"
#include "play/scripted_player.h"
#include "play/scripted_touches.h"
#include "screens/battle/ui_ability_drop_popup.h"
#include "screens/battle/ui_battle_popup.h"
#include "screens/battle/ui_building_battle_item.h"

using namespace Scripted;

namespace {

using State = BattleManager::State;

// A person's pace, so that a battle's length means something.
constexpr float kSecondsOverAWave = 4;
constexpr float kSecondsOverAChoice = 2.5f;
constexpr float kLongestBattleSeconds = 1200;

/// From a tower's pivot cell to the finger that carries it.
constexpr Vec2 kCarryOffset{0.6f, -0.9f};
// Measured in world units from the middle of the footprint to a step of a route. Towers share this
// one figure whatever their weapon; traps use 1 instead.
constexpr float kTowerReach = 3;
/// With fewer towers than this a card is placed even though it could merge.
constexpr int kTowersBeforeMerging = 3;
/// Further rows would be off the screen while the hero is at his post.
constexpr int kMostCuts = 2;
// Reroll() wants this much silver left over after paying for new cards, so that there is something
// to buy them with.
constexpr int kDearestTower = 50;
// Bounds a visit, since a refused drop counts as a move although it builds nothing.
constexpr int kMostMovesInAShop = 40;

constexpr Vec2 kStickGrip{540, 900};
constexpr float kStickPixels = 150;
/// Where the hero waits, in front of the main building.
constexpr Vec2 kPost{4.5f, 2.7f};
// How far ahead ChooseHeading() looks, not how far he walks before he chooses again.
constexpr float kStride = 0.5f;
constexpr float kSafeDistance = 1.8f;
/// Just beyond the maps' furthest walls. He leaves raiders above it to come nearer.
constexpr float kHuntingLine = 7;

// Needs a live instance, which PlayBattle() waits for before its first call.
BattleManager& Battle() {
    return *BattleManager::Instance();
}

Map& TheMap() {
    return *Battle().GetMap();
}

Vec2 PlaceOf(const Component& thing) {
    return thing.GetTransform().Position();
}

// Walls are left out, so BuildTower() never plays their cards.
bool IsTower(VelBuildingId id) {
    return ConfigManager::StatsOf(id) && std::ranges::count(Building::Walls(), id) == 0;
}

/// One visit to the shop.
class Shopper {
public:
    explicit Shopper(Game& game)
        : _game(game), _hud(UIManager::GetVisiblePopup("Battle").As<UIBattlePopup>()) {}

    // Makes one move at a time, because each can change the silver and the cards that the next one
    // chooses from. Towers come first, then trees, then a reroll. The visit ends when no move is
    // left, or when the HUD is no longer the single visible popup.
    void Shop() {
        for (int move = 0; move < kMostMovesInAShop && UIManager::GetVisiblePopupCount() == 1; ++move) {
            if (!BuildTower() && !CutTrees() && !Reroll()) return;
            _game.Run(kSecondsOverAChoice);
        }
    }

private:
    std::vector<Ref<UIBuildingBattleItem>> PlayableCards() const {
        std::vector<Ref<UIBuildingBattleItem>> cards;
        for (int index = 0; index < 3; ++index) {
            const std::string path = fmt::format("Battle/Card{}", index);
            if (!_game.IsShown(path) || !_hud->CheckTutorial(index)) continue;
            const auto card = _game.Find<UIBuildingBattleItem>(path);
            if (Battle().IsEnoughSilver(BattlePriceOf(card->BuildingInfo().BuildingId)))
                cards.push_back(card);
        }
        return cards;
    }

    /// Whether the card was taken.
    bool Drop(const UIBuildingBattleItem& card, Vec2 world) {
        // One finger drags the card by way of the stick's grip to the target. The world point is
        // turned into pixels only after the first move, so it follows the camera as it stands
        // then.
        _game.FingerDown(MiddleOf(card));
        _game.FingerMove(kStickGrip);
        _game.FingerMove(Battle().GetCameraFollow()->GetCamera()->WorldToScreenPoint({world, 0}));
        _game.FingerUp();
        // The card shows whether it was taken only once the drag is over: a taken card is
        // inactive.
        _game.RunUntil([&] { return !_hud->IsDragging(); });
        return !card.GetObject().IsActive();
    }

    // Plays the first affordable tower card, in slot order, that has a cell to go to. A refused
    // drop still returns true, as a move was made; its cell is remembered, so the next call
    // chooses another instead of repeating the drag.
    bool BuildTower() {
        for (const Ref<UIBuildingBattleItem> card : PlayableCards()) {
            const VelBuildingId id = card->BuildingInfo().BuildingId;
            const GridCell* cell = IsTower(id) ? ChooseCell(id) : nullptr;
            if (!cell) continue;
            if (!Drop(*card, Vec2(cell->GetCenterPosition()) + kCarryOffset)) _refused.insert(cell);
            return true;
        }
        return false;
    }

    bool CutTrees() {
        // Without a Fight button the limit on cuts doesn't apply. Otherwise it grows by one every
        // two waves: none at wave index 0 or 1, one at 2 or 3, two from 4 on.
        const bool isLesson = !_game.IsShown("Battle/Fight");
        if (!isLesson && TheMap().ExpandedIndex() >= std::min(kMostCuts, Battle().WaveIndex() / 2))
            return false;
        for (const Ref<UIBuildingBattleItem> card : PlayableCards()) {
            // Unlike a tower, a refused axe returns false, and Shop() goes on to a reroll.
            if (card->BuildingInfo().BuildingId == VelBuildingId::Axe)
                return Drop(*card, {kPost.x, PlaceOf(*TheMap().GetCurrentTree()).y});
        }
        return false;
    }

    bool Reroll() {
        return Battle().IsEnoughSilver(Vel::Define::RefreshShopPrice + kDearestTower) &&
               TryTap(_game, "Battle/Reroll");
    }

    const GridCell* ChooseCell(VelBuildingId id) const {
        const auto towers = std::ranges::count_if(
            TheMap().ListBuildings(), [](Ref<Building> building) { return IsTower(building->BuildingId()); });
        // From three towers on, merging into a standing one goes before any free cell. With fewer,
        // or when each candidate has been refused, the search below decides.
        for (const Ref<Building> tower : TheMap().GetBuildingsCanUpgrade(id)) {
            if (towers >= kTowersBeforeMerging && !_refused.contains(tower->GetPivotCell()))
                return tower->GetPivotCell();
        }
        // The template gives the footprint and the kind without a building having to stand on the
        // map.
        return BestFreeCell(*Templates::Get("Unit/" + EnumName(id))->GetComponent<Building>());
    }

    /// The main building's column is kept clear for the hero.
    const GridCell* BestFreeCell(const Building& kind) const {
        // Tries the footprint at each buildable cell and keeps the one with the most cover. The
        // comparison is strict and starts from zero, so a place that no route passes is never
        // chosen, ties go to the lower row and then to the smaller x, and the result can be null.
        GridMap& grid = *TheMap().GetGridMap();
        const int street = grid.GetGridPosition({kPost, 0}).x;
        const bool isTrap = kind.BuildingId() == VelBuildingId::IceBramble;
        const GridCell* best = nullptr;
        float bestCover = 0;
        for (int y = GridMap::kFirstBuildableRow; y < grid.GridMapData().heightCellNum; ++y) {
            for (int x = 0; x < grid.GridMapData().widthCellNum; ++x) {
                const std::vector<GridCell*> cells = grid.GetCells({x, y}, {kind.Width(), kind.Height()});
                // The count comes first: a footprint with cells missing is dropped before front()
                // is read. A footprint blocks the street if any of its columns is the street's, so
                // one two cells wide is also turned away one column to the left. Traps may lie
                // there.
                if (std::ssize(cells) < kind.Width() * kind.Height() || _refused.contains(cells.front()) ||
                    std::ranges::any_of(cells, &GridCell::HasBuilding) ||
                    (!isTrap && x <= street && street < x + kind.Width()))
                    continue;
                const Vec2 middle =
                    (cells.front()->GetCenterPosition() + cells.back()->GetCenterPosition()) / 2.f;
                const float cover = Cover(middle, isTrap ? 1 : kTowerReach);
                if (cover <= bestCover) continue;
                best = cells.front();
                bestCover = cover;
            }
        }
        return best;
    }

    /// How much of the coming wave's way lies in reach. The end of a way, where raiders stay, counts most.
    static float Cover(Vec2 tower, float reach) {
        // Looks at the wave about to start, whose index counts from zero. Each step within reach
        // adds 1 and the last of a route adds 3, so four steps and the end make 7. Routes that
        // share a step count it once each. The end is told by its address, not its position, so an
        // earlier step at the same spot still adds 1.
        float cover = 0;
        for (const auto spawn : TheMap().ListWaves().at(Battle().WaveIndex())->LstSpawnEnemyPosition()) {
            for (const Vec3& step : spawn->Path()) {
                if (glm::distance(tower, Vec2(step)) < reach) cover += &step == &spawn->Path().back() ? 3 : 1;
            }
        }
        return cover;
    }

    Game& _game;
    Ref<UIBattlePopup> _hud;
    // Cells where a drop failed. The set lasts for one visit, since PlayBattle() makes a new
    // Shopper each time, so a cell refused before one wave is tried again before the next.
    std::set<const GridCell*> _refused;
};

/// Roughly the damage that it adds, in one-star towers.
float Worth(const ConfigAbilityRecord& ability) {
    // The hero's attack counts as four towers: a bonus of 0.2 is worth 0.8. His other abilities
    // count at their plain bonus. A tower's ability is multiplied by the stars of its kind on the
    // map, so 0.3 with a one-star and a two-star tower gives 0.9, and with none standing gives 0.
    constexpr float kHeroInTowers = 4;
    if (ability.Type == AbilityType::Attack || ability.Type == AbilityType::AttackSpeed)
        return ability.Bonus * kHeroInTowers;
    if (ability.Id.starts_with("Hero")) return ability.Bonus;
    float stars = 0;
    for (const Ref<Building> tower : TheMap().ListBuildings()) {
        if (ability.Id.starts_with(EnumName(tower->BuildingId()))) stars += tower->BuildingStar();
    }
    // The cap keeps a large bonus from outweighing the number of stars that it works on.
    return std::min(ability.Bonus, 0.5f) * stars;
}

// Finds the ability by the name written on the card, as a person would read it. A card whose
// labels match no name in these three rarities is worth 0.
float WorthOfCard(Ref<UIAbilityDropItem> card) {
    using enum AbilityRarity;
    for (const Ref<CanvasText> label : card->GetObject().GetComponentsInChildren<CanvasText>()) {
        for (const AbilityRarity rarity : {Common, Legendary, Mythical}) {
            for (const ConfigAbilityRecord* ability : ConfigManager::Ability().GetByRarity(rarity)) {
                if (ability->Name == label->Text()) return Worth(*ability);
            }
        }
    }
    return 0;
}

void PickAbility(Game& game) {
    game.Run(kSecondsOverAChoice);
    // The offer may have closed during the wait.
    if (!IsOpen("AbilityDrop")) return;
    const auto cards = game.Find("AbilityDrop").GetComponentsInChildren<UIAbilityDropItem>();
    // The offer must hold at least one card. Of equally good cards the first is taken.
    game.Tap(MiddleOf(*std::ranges::max(cards, {}, WorthOfCard)));
    game.Run(0.5f);
}

/// Low where the raider nearest to the main building is in range and none can bite.
float Discomfort(Vec2 place, const std::vector<Vec2>& raiders) {
    // A weak pull of 0.1 per unit draws him back to his post. A raider closer than the safe
    // distance pushes thirty times as hard: one at 1.0 adds 3 * 0.8 = 2.4.
    float discomfort = 0.1f * glm::distance(place, kPost);
    if (raiders.empty()) return discomfort;
    for (const Vec2 raider : raiders)
        discomfort += 3 * std::max(0.f, kSafeDistance - glm::distance(place, raider));
    const Vec2 home = PlaceOf(*TheMap().MainBuilding());
    const Vec2 leader =
        std::ranges::min(raiders, {}, [&](Vec2 raider) { return glm::distance(raider, home); });
    if (leader.y > kHuntingLine) return discomfort;
    // A little less than the full range, so that the leader isn't lost by one small step. Each
    // unit beyond it adds 1.
    const float range = 0.85f * Battle().Hero()->GetWeapon(0)->GetAttackRange();
    return discomfort + std::max(0.f, glm::distance(place, leader) - range);
}

/// One of eight directions, or zero to stay.
Vec2 ChooseHeading(const std::vector<Vec2>& raiders) {
    GridMap& grid = *TheMap().GetGridMap();
    const Vec2 here = PlaceOf(*Battle().Hero());
    Vec2 best{0};
    // A stride has to gain more than 0.02, or he would fidget around his post. At 0.3 from it, a
    // straight stride ends 0.2 beyond and gains just 0.01, so he stays.
    float least = Discomfort(here, raiders) - 0.02f;
    for (int eighth = 0; eighth < 8; ++eighth) {
        const float angle = static_cast<float>(eighth) * std::numbers::pi_v<float> / 4;
        const Vec2 heading{std::cos(angle), std::sin(angle)};
        const Vec2 there = here + heading * kStride;
        const GridCell* cell = grid.GetCell(grid.GetGridPosition({there, 0}));
        if (!cell || !Pathfinding::IsCellWalkable(cell)) continue;
        const float discomfort = Discomfort(there, raiders);
        if (discomfort >= least) continue;
        best = heading;
        least = discomfort;
    }
    return best;
}

/// Along the way to a raider who would otherwise be left to knock down a wall or a tower; or zero.
Vec2 HeadingToStraggler(const std::vector<Vec2>& raiders) {
    if (raiders.empty()) return Vec2(0);
    const Vec2 lowest = std::ranges::min(raiders, {}, [](Vec2 raider) { return raider.y; });
    if (lowest.y > kHuntingLine) return Vec2(0);
    const Vec2 here = PlaceOf(*Battle().Hero());
    // A missing or empty route gives zero, and LeadHero() then falls back on ChooseHeading().
    const auto route = Pathfinding::FindPath({here, 0}, {lowest, 0}, TheMap().FilterIgnorePathFinding());
    return route && !route->empty() ? glm::normalize(Vec2(route->front()) - here) : Vec2(0);
}

// Takes one short decision and returns, so that PlayBattle() can look for popups in between. A
// ready skill goes first when a raider is in range. Failing that, he goes after a straggler if
// nobody is in range, and otherwise looks for a better place.
void LeadHero(Game& game) {
    std::vector<Vec2> raiders;
    for (const auto raider : TD::TDObjectManager::Instance()->GetUnitsByTeam("Mouse"))
        raiders.push_back(PlaceOf(*raider));

    const TD::Unit& hero = *Battle().Hero();
    const auto isInRange = [&](Vec2 raider) {
        return glm::distance(raider, PlaceOf(hero)) < hero.GetWeapon(0)->GetAttackRange();
    };
    const bool hasTarget = std::ranges::any_of(raiders, isInRange);
    const bool isSkillReady =
        hero.GetComponent<HeroController>()->CurrentState() == HeroController::State::WaitActive;
    if (hasTarget && isSkillReady && TryTap(game, "JoystickCanvas/Skill")) return;

    Vec2 heading = hasTarget ? Vec2(0) : HeadingToStraggler(raiders);
    if (heading == Vec2(0)) heading = ChooseHeading(raiders);
    if (heading == Vec2(0)) return game.Step(8);
    // The finger is lifted after each stretch, because the next decision may need it for a tap.
    game.FingerDown(kStickGrip);
    game.FingerMove(kStickGrip + heading * kStickPixels);
    game.Step(6);
    game.FingerUp();
}

}  // namespace

// Each pass looks at what is on the screen and answers it, popups before the battle itself, until
// the state is Complete. The hero's health is sampled once a pass.
BattleReport ScriptedPlayer::PlayBattle(Effort effort) {
    _game.RunUntil([] { return BattleManager::IsInstanceValid() && !SceneTransition::IsRunning(); });
    BattleReport report{.stage = Battle().GetBattleConfig().Stage};
    const double start = Time::RealNow();
    while (Battle().CurrentState() != State::Complete) {
        if (IsOpen("MessageBox") || IsOpen("BattleSetting")) {
            // The refusing answer is tried first, so a question never ends the battle. TryTap()
            // returns false for a button that isn't there, which leads on to the next.
            if (!TryTap(_game, "MessageBox/RowYesNo/No") && !TryTap(_game, "BattleSetting/Resume"))
                TryTap(_game, "AbilityDrop/Offer");
            _game.Run(0.5f);
        } else if (IsOpen("AbilityDrop")) {
            PickAbility(_game);
        } else if (Battle().CurrentState() == State::Prepare) {
            _game.Run(kSecondsOverAWave);
            // A popup may have opened during the wait. If so, the next pass deals with it before
            // any shopping.
            if (UIManager::GetVisiblePopupCount() == 1 && IsOpen("Battle")) {
                if (effort == Effort::Full) Shopper(_game).Shop();
                TryTap(_game, "Battle/Fight");
            }
        } else if (effort == Effort::Full && !TD::TDObjectManager::Instance()->IsPause) {
            // While the game is paused he is left alone, and the branch below just lets frames
            // pass.
            LeadHero(_game);
        } else {
            _game.Step(8);
        }
        report.heroHealth = std::min(report.heroHealth, Battle().Hero()->GetHpRatio());
        report.seconds = static_cast<float>(Time::RealNow() - start);
        // Without this a battle that hangs would keep the loop running for good.
        if (report.seconds > kLongestBattleSeconds)
            throw std::runtime_error(fmt::format("wave {} does not end", Battle().WaveIndex() + 1));
    }
    // The index counts from zero, so a battle lost in its third wave reports two cleared.
    report.wavesCleared = Battle().WaveIndex();
    report.homeHealth = TheMap().MainBuilding()->GetHpRatio();
    // The state turns Complete before the result popup is up, and the winner is read from that
    // popup.
    _game.RunUntil([] { return IsOpen("BattleWin") || IsOpen("BattleDefeat"); });
    report.isWon = IsOpen("BattleWin");
    return report;
}
