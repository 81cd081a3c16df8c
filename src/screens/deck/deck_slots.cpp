/*
 * Shows the equipped cards in their slots and puts a new card among them. EquipBuilding uses a
 * free slot if there is one; otherwise it shakes the slots and waits until a tap on a slot or a
 * cancel clears _waitingSelect. Slots report taps to the panel, which turns the card into an
 * index, and the woken task writes the swap to the saved data. Setup then redraws the slots from
 * that data.
 */
#include "screens/deck/deck_slots.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/task/waits.h"
#include "engine/tween/tween.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/player/player_building_data.h"
#include "screens/deck/card_data.h"
#include "screens/deck/ui_building_card_info.h"
#include "screens/deck/ui_tower_skeleton.h"
#include "ui/tab/ui_bex_toggle.h"

namespace {

constexpr float kShakeDegrees = 15;
constexpr float kShakeSeconds = 1;

// The cards shown as a tower in their slot; others, such as IceBramble, keep the icon. A card
// added here needs a tower prefab for Setup to instantiate.
bool HasPreview(VelBuildingId id) {
    using enum VelBuildingId;
    return id == Archer || id == Cannoneer || id == FireWitch || id == CCMage;
}

}  // namespace

void UIBuildingSlotInfo::Setup(VelBuildingId id, int level) {
    UIBuildingIcon::Setup(id, level);
    // Comes before the early return, so a card without a preview does not keep the tower of the
    // card before it.
    if (_preview) _preview->GetObject().DestroyNow();
    _icon->GetObject().SetActive(!HasPreview(id));
    if (!HasPreview(id)) return;
    _preview =
        Instantiate(WenResourceManager::Instance()->GetTowerUIPrefab<UITowerSkeleton>(id), GetTransform());
    _preview->GetTransform().MoveToFirst();
    _preview->Setup();
}

void UIBuildingEquipSlot::Describe(Fields<UIBuildingEquipSlot>& fields) {
    fields.Base<Component>();
    fields.Optional("_panel", &UIBuildingEquipSlot::_panel);
    fields.Required("_slotInfo", &UIBuildingEquipSlot::_slotInfo);
    fields.Required("_tglDeployed", &UIBuildingEquipSlot::_tglDeployed);
    fields.Required("_tglEmpty", &UIBuildingEquipSlot::_tglEmpty);
    fields.Optional("_notiUpgrade", &UIBuildingEquipSlot::_notiUpgrade);
    fields.Handler("OnClick", &UIBuildingEquipSlot::OnClick);
}

void UIBuildingEquipSlot::Setup(VelBuildingId id) {
    _buildingId = id;
    if (id == VelBuildingId::None) return _tglEmpty->Show();
    _tglDeployed->Show();
    _slotInfo->Setup(id, CardData::Saved().GetBuildingLevel(id));
}

void UIBuildingEquipSlot::OnClick() {
    // While a swap waits, a tap picks this slot and does not open the card's details.
    if (_panel->IsWaitingSelect()) return SelectSwap();
    if (_buildingId == VelBuildingId::None) return;
    UIBuildingCardInfo::Open(_buildingId, CardData::Saved().GetBuildingLevel(_buildingId));
}

void UIBuildingEquipSlot::SelectSwap() {
    _panel->OnSelectSlot(_buildingId);
}

void UIBuildingSlotsPanel::Describe(Fields<UIBuildingSlotsPanel>& fields) {
    fields.Base<Component>();
    fields.Required("_slots", &UIBuildingSlotsPanel::_slots);
    fields.Required("_overlayCancelSwap", &UIBuildingSlotsPanel::_overlayCancelSwap);
    fields.Handler("OnCancelSwap", &UIBuildingSlotsPanel::OnCancelSwap);
}

void UIBuildingSlotsPanel::Setup() {
    std::vector<VelBuildingId> equipped = CardData::Saved().GetEquippedBuildings();
    // Makes one entry for each slot: with 2 cards and 4 slots, the last two become None and show
    // as empty.
    equipped.resize(_slots.size(), VelBuildingId::None);
    for (size_t i = 0; i < _slots.size(); ++i) _slots[i]->Setup(equipped[i]);
}

Task<> UIBuildingSlotsPanel::EquipBuilding(VelBuildingId id) {
    if (CardData::Saved().GetEquippedBuildingCount() < std::ssize(_slots)) {
        // The saved data has room, but a slot on screen must be empty as well; otherwise nothing
        // is equipped.
        if (IndexOf(VelBuildingId::None) == kNoSlot) co_return;
        CardData::Saved().EquipBuilding(id);
        co_return Setup();
    }

    // Raised before the wait, as it both routes taps to SelectSwap and keeps the task below
    // suspended.
    _waitingSelect = true;
    _overlayCancelSwap->SetActive(true);
    AnimShakeSlot();
    co_await WaitUntil([this] { return !_waitingSelect; });
    StopShakeSlot();
    _overlayCancelSwap->SetActive(false);

    // A cancelled swap leaves kNoSlot here, so the saved cards stay as they were.
    if (id == VelBuildingId::None || _selectedSlotIndex == kNoSlot) co_return;
    CardData::Saved().ChangeBuildingAtIndex(id, _selectedSlotIndex);
    Setup();
}

void UIBuildingSlotsPanel::OnSelectSlot(VelBuildingId id) {
    // The index is set before the flag drops, because the waiting task reads it once the flag is
    // false.
    _selectedSlotIndex = IndexOf(id);
    _waitingSelect = false;
}

void UIBuildingSlotsPanel::OnCancelSwap() {
    // Clears the index only if a wait was still on. A cancel that comes after a slot was picked,
    // but before the task resumes, must not undo the pick.
    if (std::exchange(_waitingSelect, false)) _selectedSlotIndex = kNoSlot;
}

void UIBuildingSlotsPanel::AnimShakeSlot() {
    // Ends earlier shakes first, so that endless tweens do not pile up on a slot.
    StopShakeSlot();
    for (const auto slot : _slots)
        Tweens::ShakeRotation(slot->GetTransform(), kShakeDegrees, kShakeSeconds).Looping(kLoopForever);
}

void UIBuildingSlotsPanel::StopShakeSlot() {
    for (const auto slot : _slots) {
        Tweens::Kill(slot->GetTransform());
        // A shake can be stopped in mid-swing, so the slot is set upright by hand.
        slot->GetTransform().SetLocalRotation(kNoRotation);
    }
}

// Goes by the cards the slots now show, not by the saved data, and returns the first match or
// kNoSlot.
int UIBuildingSlotsPanel::IndexOf(VelBuildingId id) const {
    const auto slot = std::ranges::find(_slots, id, &UIBuildingEquipSlot::GetBuildingId);
    return slot == _slots.end() ? kNoSlot : static_cast<int>(slot - _slots.begin());
}
