/*
 * Lets the player drag a card from the hand onto the map, as a building to place or as an axe that
 * expands the map. Setup fills the card and fixes its price; a drag then passes from
 * HandleDragBegin through HandleDrag to HandleDragEnd, with _isHeld marking one that was accepted.
 * The popup judges each drop, and the card reports success to it or goes back through SlideBack.
 */
#include "screens/battle/ui_building_battle_item.h"

#include "battle/flow/battle_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/tables/config_manager.h"
#include "screens/battle/ui_battle_popup.h"
#include "screens/common/ui_text_cost.h"
#include "ui/tab/ui_bex_toggle.h"

int BattlePriceOf(VelBuildingId id) {
    const ConfigBuildingCostBattleRecord* row = ConfigManager::BuildingCostBattle().GetRecordById(id);
    return row ? row->Cost : 0;
}

void UIBuildingBattleItem::Describe(Fields<UIBuildingBattleItem>& fields) {
    using Self = UIBuildingBattleItem;
    fields.Required("_popup", &Self::_popup);
    fields.Required("_iconBuilding", &Self::_iconBuilding);
    fields.Required("_tmpLv", &Self::_tmpLv);
    fields.Required("_tglRevealed", &Self::_tglRevealed);
    fields.Required("_tglUnreveal", &Self::_tglUnreveal);
    fields.Required("_canvasGroup", &Self::_canvasGroup);
    fields.Required("_tmpPrice", &Self::_tmpPrice);
    fields.Required("_infoContainer", &Self::_infoContainer);
}

void UIBuildingBattleItem::Setup(const BuildingInfoModel& building, int index) {
    _buildingInfo = building;
    _index = index;
    GetObject().SetName(fmt::format("Card{}", index));
    // An empty card returns early and keeps the price, level and icon of its last building;
    // MayBeDragged refuses it by its id.
    if (building.BuildingId == VelBuildingId::None) return _tglUnreveal->Show();

    _tglRevealed->Show();
    _price = BattlePriceOf(building.BuildingId);
    // Needs _price from the line above. It colours the price by the silver of this moment, without
    // waiting for the next change.
    OnSilverChange(BattleManager::Instance()->Silver());
    _tmpLv->SetText(fmt::format("Lv.{}", building.Level));
    _iconBuilding->SetSprite(WenResourceManager::Instance()->GetCommonIcon(EnumName(building.BuildingId)));
}

void UIBuildingBattleItem::OnSilverChange(int newVal) {
    _tmpPrice->Setup(_price, newVal);
}

bool UIBuildingBattleItem::MayBeDragged() const {
    // The shop can still be touched while it slides away.
    const BattleManager& battle = *BattleManager::Instance();
    return battle.CurrentState() == BattleManager::State::Prepare &&
           _buildingInfo.BuildingId != VelBuildingId::None && !_popup->IsDragging() &&
           _popup->CheckTutorial(_index) && battle.IsEnoughSilver(_price);
}

void UIBuildingBattleItem::HandleDragBegin(const PointerEvent&) {
    if (!MayBeDragged()) return;
    _startPosition = GetTransform().LocalPosition();
    _popup->OnItemBeginDrag(_index);
    SetHeld(true);
}

void UIBuildingBattleItem::HandleDrag(const PointerEvent& event) {
    // A drag that was refused at its start, or cancelled midway, can still send moves; they must
    // not shift the card.
    if (!_isHeld) return;
    IsAxe() ? _popup->OnAxeDrag(event.position) : _popup->OnItemDrag(event.position);
    const Vec2 finger = ScreenToLocal(*GetTransform().Parent(), event.position);
    // With the finger at local (40, 200), a building card sits at (40, 200) and the axe at (40,
    // 300).
    GetTransform().SetLocalPosition({IsAxe() ? finger + kAxeLift : finger, 0});
}

void UIBuildingBattleItem::HandleDragEnd(const PointerEvent& event) {
    // CancelDrag does nothing for a card that is not held, so a refused drag ends here without any
    // effect.
    if (!_isHeld || event.isCancelled) return CancelDrag();
    SetHeld(false);
    if (IsAxe()) {
        // The axe card stays hidden while the popup tries to expand the map. On failure SlideBack
        // makes it active again.
        GetObject().SetActive(false);
        // The task is the HUD's, and a card lives as long as its HUD.
        _popup->TryExpandMap(
            event.position, [this] { _popup->OnItemDragSuccess(_index); }, [this] { SlideBack(); });
    } else if (_popup->TryPlaceBuildingOnMap(event.position)) {
        _popup->OnItemDragSuccess(_index);
    } else {
        SlideBack();
    }
}

void UIBuildingBattleItem::CancelDrag() {
    if (!_isHeld) return;
    // Released before the rest, so that the end of the same drag, arriving later, finds nothing
    // held and does not send the card back twice.
    SetHeld(false);
    _popup->CancelPlace();
    SlideBack();
}

void UIBuildingBattleItem::SetHeld(bool isHeld) {
    _isHeld = isHeld;
    // While held, the card lets raycasts through to what lies under it and hides its info; both
    // are restored on release.
    _canvasGroup->SetBlocksRaycasts(!isHeld);
    _infoContainer->SetActive(!isHeld);
    if (!isHeld) return _popup->HideBuildingDesc();
    const auto* row = ConfigManager::NameDescription().GetById(EnumName(_buildingInfo.BuildingId));
    // A card without a row can still be dragged; it just shows no description.
    if (row) _popup->ShowBuildingDesc(row->Description);
}

void UIBuildingBattleItem::SlideBack() {
    GetObject().SetActive(true);
    _popup->OnItemDragFailed(_index, _startPosition);
}
