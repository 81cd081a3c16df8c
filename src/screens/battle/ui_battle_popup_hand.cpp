// The HUD's hand of cards, and the drags that place towers, merge them and cut trees.
#include "battle/building/building.h"
#include "battle/flow/battle_config.h"
#include "battle/flow/battle_manager.h"
#include "battle/map/map.h"
#include "battle/map/row_tree.h"
#include "combat/camera/camera_follow.h"
#include "combat/core/td_object_manager.h"
#include "engine/canvas/canvas_text.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/mask.h"
#include "engine/input/joystick.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/trigger/trigger_area.h"
#include "engine/tween/tween.h"
#include "foundation/layout/list_item_generator.h"
#include "gamedata/define/define.h"
#include "screens/battle/ui_battle_popup.h"
#include "screens/battle/ui_building_battle_item.h"
#include "tutorial/first_battle/tut_drag_building.h"

namespace {

// Measured in screen pixels from the bottom: a finger at y 250 is already outside the shop, one at
// 249 is still inside.
constexpr float kShopHeight = 250;
/// From the finger to the ghost's pivot cell, so that the finger does not hide the tower.
constexpr Vec2 kGhostOffset{-0.6f, 0.9f};
/// How far below a row of trees the axe still cuts it, in world units.
constexpr float kAxeReach = 1;
constexpr float kCardSpacing = 10;
constexpr float kShiftSeconds = 0.1f;
constexpr float kReturnSeconds = 0.2f;

// The lesson cards below are indexes into this hand: lesson 0 is about the archer at index 0,
// lesson 1 about the axe at index 2. Changing the order here means changing those indexes.
constexpr VelBuildingId kGuidedHand[] = {VelBuildingId::Archer, VelBuildingId::Cannoneer, VelBuildingId::Axe};
/// The card that each of the guide's lessons is about.
constexpr int kLessonCards[] = {0, 2};

BattleManager& Battle() {
    return *BattleManager::Instance();
}

Vec2 WorldPointAt(Vec2 screenPoint) {
    return Battle().GetCameraFollow()->GetCamera()->ScreenToWorldPoint(screenPoint);
}

// Used both to draw the ghost and to test its place, so the tower lands where it was seen. A
// finger at world point (3, 2) puts the ghost at (2.4, 2.9).
Vec3 GhostPositionAt(Vec2 screenPoint) {
    return {WorldPointAt(screenPoint) + kGhostOffset, 0};
}

float WidthOf(const Component& card) {
    return card.GetObject().GetRect().Size().x;
}

}  // namespace

void UIBattlePopup::Refresh() {
    SetupListBuildingAvailable();
    SetupListBuildingUI();
}

void UIBattlePopup::SetupListBuildingAvailable() {
    _lstBuildingAvailable.clear();
    AddRandomBuildings(_numTowerShop);
}

void UIBattlePopup::AddRandomBuildings(int count) {
    const bool isGuided = _tutDragBuilding->HasTutorial;
    _btnRefresh->SetActive(!isGuided);
    // In the guided battle this button comes back in OnItemDragSuccess, once the lessons are done.
    _btnBattle->SetActive(!isGuided);
    if (isGuided) {
        for (const VelBuildingId id : kGuidedHand)
            _lstBuildingAvailable.push_back({.BuildingId = id, .Quantity = 1});
        return;
    }

    // A copy, because each tower dealt is erased from it to prevent repeats, and the battle's own
    // list must stay whole for the next hand.
    std::vector<TowerConfig> pool = Battle().GetBattleConfig().LstTower;
    // When the hand has room for the whole pool, the towers are dealt in list order and no random
    // number is drawn. With 3 places and 2 towers, both are dealt and the loop stops at the empty
    // pool.
    const bool takesAll = count >= std::ssize(pool);
    for (int dealt = 0; dealt < count && !pool.empty(); ++dealt) {
        const auto tower =
            pool.begin() + (takesAll ? 0 : GlobalRandom().Range(0, static_cast<int>(pool.size())));
        _lstBuildingAvailable.push_back({tower->BuildingId, tower->Level, tower->Star, 1});
        pool.erase(tower);
    }
}

void UIBattlePopup::SetupListBuildingUI() {
    const int count = static_cast<int>(_lstBuildingAvailable.size());
    _lstBuildingUI = _lstBuildingItemGen->Setup<UIBuildingBattleItem>(count);
    for (int i = 0; i < count; ++i) {
        // A used card is hidden and not removed, so that index i still means the same card in both
        // lists during later drags.
        if (_lstBuildingAvailable[i].Quantity > 0) {
            _lstBuildingUI[i]->Setup(_lstBuildingAvailable[i], i);
        } else {
            _lstBuildingUI[i]->GetObject().SetActive(false);
        }
    }
}

void UIBattlePopup::OnButtonRefreshClick() {
    // The blocker does not stop a finger that was on the button before the drag began.
    if (!_isDragging && Battle().SubSilver(Vel::Define::RefreshShopPrice)) Refresh();
}

// During lesson 1 only card 2 may go. Past the last lesson, or without a guide, every card may.
bool UIBattlePopup::CheckTutorial(int dragIndex) const {
    const int lesson = _tutDragBuilding->CurStepIndex();
    return !_tutDragBuilding->HasTutorial || lesson >= std::ssize(kLessonCards) ||
           dragIndex == kLessonCards[lesson];
}

void UIBattlePopup::OnItemBeginDrag(int dragIndex) {
    // Claims the drag and turns away a second finger while the first one still holds a card.
    if (std::exchange(_isDragging, true)) return;
    if (_tutDragBuilding->HasTutorial) _tutDragBuilding->Hide();
    TD::CameraFollow& camera = *Battle().GetCameraFollow();
    camera.TriggerEdgeMove(!_tutDragBuilding->HasTutorial);
    // The camera lets go of the hero for the length of the drag. FollowHeroAgain gives it back on
    // success and on failure.
    camera.SetTarget(nullptr);
    _cacheBuilding = nullptr;
    // The layout would put the cards back in their places, so it has to be off before they shift.
    _layoutGroup->SetEnabled(false);
    _blockShop->SetActive(true);
    // The negative distance closes the gap: around a card 200 wide, the cards on both sides move
    // 100 towards it.
    ShiftCardsAround(dragIndex, -WidthOf(*_lstBuildingUI.at(dragIndex)) / 2);

    // A tower's card vanishes at the edge of the shop, where its ghost takes over. The axe has none.
    const BuildingInfoModel& card = _lstBuildingAvailable.at(dragIndex);
    _maskContentCard->SetEnabled(card.BuildingId != VelBuildingId::Axe);
    // An axe leaves _cacheBuilding null, and OnItemDrag and CancelPlace rely on that to skip the
    // ghost.
    if (card.BuildingId == VelBuildingId::Axe) return _map->HighlightTree();

    _cacheBuilding =
        TD::TDObjectManager::Instance()->CreateUnit(EnumName(card.BuildingId))->GetComponent<Building>();
    _cacheBuilding->SetBuildingLevelAndStar(card.Level, card.Star);
    // The ghost must not touch anything on the map while it is only being carried. PlaceBuilding
    // turns the collider on again.
    _cacheBuilding->GetCollider()->SetEnabled(false);
    _cacheBuilding->SetMap(_map);
    _cacheBuilding->StartDrag();
}

// The axe's handler runs for towers too, because it updates the shop flag that both kinds of drop
// read.
void UIBattlePopup::OnItemDrag(Vec2 position) {
    OnAxeDrag(position);
    if (_cacheBuilding) _cacheBuilding->GetTransform().SetPosition(GhostPositionAt(position));
}

void UIBattlePopup::OnAxeDrag(Vec2 position) {
    if (_map) _isDraggingOutsideShop = position.y >= kShopHeight;
}

// Needs a ghost, so it is for tower cards only. Being inside the shop, short of silver or over a
// bad place all end as Invalid, and silver is taken only after that has been ruled out.
bool UIBattlePopup::TryPlaceBuildingOnMap(Vec2 position) {
    // The camera may have scrolled since the finger last moved.
    OnItemDrag(position);
    const int price = BattlePriceOf(_cacheBuilding->BuildingId());
    const PlacementMode mode = _isDraggingOutsideShop && Battle().IsEnoughSilver(price)
                                   ? _cacheBuilding->CheckPlacePosition(GhostPositionAt(position))
                                   : PlacementMode::Invalid;
    if (mode == PlacementMode::Invalid) {
        CancelPlace();
        return false;
    }
    Battle().SubSilver(price);
    mode == PlacementMode::Placement ? PlaceBuilding() : UpgradeBuilding();
    return true;
}

Task<> UIBattlePopup::TryExpandMap(Vec2 position, std::function<void()> onSuccess,
                                   std::function<void()> onFailed) {
    OnAxeDrag(position);
    const int price = BattlePriceOf(VelBuildingId::Axe);
    // Measured at the lifted blade, not at the finger. With the trees at y 10 and a reach of 1, a
    // blade at 9 still cuts and one at 8.9 does not.
    const float bladeY = WorldPointAt(position + UIBuildingBattleItem::kAxeLift).y;
    const bool mayCut = _isDraggingOutsideShop && _map->CanExpand() &&
                        bladeY >= _map->GetCurrentTree()->GetTransform().Position().y - kAxeReach &&
                        Battle().IsEnoughSilver(price);
    // The price is paid after the land has really been expanded, so a refused cut costs nothing.
    // Exactly one of the two callbacks runs on either path.
    if (!mayCut || !co_await _map->ExpandLand()) co_return onFailed();
    Battle().SubSilver(price);
    onSuccess();
}

void UIBattlePopup::PlaceBuilding() {
    // Emptying the member turns the ghost into an ordinary tower: a later CancelPlace finds
    // nothing to remove.
    const Ref<Building> tower = std::exchange(_cacheBuilding, nullptr);
    tower->GetCollider()->SetEnabled(true);
    tower->EndDrag();
    _map->AddBuilding(tower);
    _map->UpdatePath();
}

// Merging raises the tower under the ghost by one level and uses the ghost up. The target is read
// first, while the ghost's drag is still on.
void UIBattlePopup::UpgradeBuilding() {
    _cacheBuilding->TargetBuilding()->UpgradeBuilding(1);
    _cacheBuilding->EndDrag();
    _cacheBuilding->RemoveBuilding();
    DiscardGhost();
}

void UIBattlePopup::CancelPlace() {
    // Nothing to undo for the axe, or when the tower has already been placed or merged.
    if (!_cacheBuilding) return;
    _cacheBuilding->EndDrag();
    _map->RemoveBuilding(_cacheBuilding);
    DiscardGhost();
}

// Needs a ghost, since it goes straight through the pointer. The member is emptied before the unit
// is deleted, so nothing here can reach a dead tower through it.
void UIBattlePopup::DiscardGhost() {
    const Ref<TD::Unit> unit = std::exchange(_cacheBuilding, nullptr)->BuildingUnit();
    unit->Delete();
    TD::TDObjectManager::Instance()->RemoveUnitFromFilter(unit);
}

void UIBattlePopup::CancelDrag() {
    // Walks a copy, so the loop stays valid even if a cancelled card causes the hand to be
    // rebuilt.
    for (const Ref<UIBuildingBattleItem> card : std::vector(_lstBuildingUI)) card->CancelDrag();
}

void UIBattlePopup::OnItemDragSuccess(int dragIndex) {
    if (_tutDragBuilding->HasTutorial) {
        // The guide moves on inside this call, so the step index has to be read after it.
        OnTutorialChange.Invoke();
        if (_tutDragBuilding->CurStepIndex() >= std::ssize(kLessonCards)) {
            _btnBattle->SetActive(true);
            Battle().GetJoystick()->GetObject().SetActive(true);
        }
    }
    FollowHeroAgain();
    // The count goes from 1 to 0 before the hand is set up again, which is what hides the used
    // card.
    --_lstBuildingAvailable.at(dragIndex).Quantity;
    SetupListBuildingUI();
    // The path is worked out again before it is drawn and before the hero is checked, so that both
    // follow the changed map.
    _map->UpdatePath();
    _map->DrawPath();
    Battle().CheckHeroIsBlocked();
    EndDrag();
}

// Slides the card home and ends the drag only on arrival. For those 0.2 seconds _isDragging stays
// true, so no other card can be picked up and the shop cannot be refreshed. The start position is
// local to the card's parent.
void UIBattlePopup::OnItemDragFailed(int dragIndex, Vec3 startPosition) {
    const UIBuildingBattleItem& card = *_lstBuildingUI.at(dragIndex);
    // The mask would clip a tower's card that comes back from outside the shop.
    _maskContentCard->SetEnabled(false);
    ShiftCardsAround(dragIndex, (WidthOf(card) + kCardSpacing) / 2);
    card.GetTransform().SetLocalScale(Vec3(1));
    Tweens::LocalPosition(card.GetTransform(), startPosition, kReturnSeconds).WhenComplete([this] {
        EndDrag();
    });
    FollowHeroAgain();
    if (_tutDragBuilding->HasTutorial) _tutDragBuilding->StartTutorial();
}

void UIBattlePopup::ShiftCardsAround(int dragIndex, float outwards) {
    for (int i = 0; i < std::ssize(_lstBuildingUI); ++i) {
        if (i == dragIndex) continue;
        Transform& card = _lstBuildingUI[i]->GetTransform();
        // Finishes a shift that is still running, so the next one is measured from a settled
        // position. Otherwise a quick pick-up and release would leave the cards off by the part
        // not yet travelled.
        Tweens::Complete(card);
        Tweens::LocalPosition(card, card.LocalPosition() + Vec3(i < dragIndex ? -outwards : outwards, 0, 0),
                              kShiftSeconds);
    }
}

void UIBattlePopup::FollowHeroAgain() {
    _map->UnhighlightTree();
    TD::CameraFollow& camera = *Battle().GetCameraFollow();
    camera.TriggerEdgeMove(false);
    camera.SetTarget(Battle().Hero()->GetTransform());
}

void UIBattlePopup::EndDrag() {
    // After a flick the other cards are still shifting, and would leave the places the layout gives them.
    for (const Ref<UIBuildingBattleItem> card : _lstBuildingUI) Tweens::Kill(card->GetTransform());
    // Runs after the shifts are stopped, so that the layout alone decides where the cards stand.
    _layoutGroup->SetEnabled(true);
    _blockShop->SetActive(false);
    _isDragging = false;
}

void UIBattlePopup::ShowBuildingDesc(std::string desc) {
    _tmpBuildingDesc->SetText(std::move(desc));
    _transBuildingDesc->SetActive(true);
}

void UIBattlePopup::HideBuildingDesc() {
    _transBuildingDesc->SetActive(false);
}
