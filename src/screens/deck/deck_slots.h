// The row of equipped cards, which are those that a battle deals, and the swap that makes room in it.
#pragma once

#include <vector>

#include "engine/task/task.h"
#include "screens/deck/ui_building_icon.h"

class UIBexToggle;
class UIBuildingSlotsPanel;
class UITowerSkeleton;

/// An icon that shows the tower itself in place of its picture, where there is a preview of it.
class UIBuildingSlotInfo : public UIBuildingIcon {
public:
    void Setup(VelBuildingId id, int level) override;

private:
    Ref<UITowerSkeleton> _preview;
};

class UIBuildingEquipSlot : public Component {
public:
    static void Describe(Fields<UIBuildingEquipSlot>& fields);

    /// `None` empties the slot.
    void Setup(VelBuildingId id);
    /// Answers a waiting swap, or else opens the card's details.
    void OnClick();
    void SelectSwap();
    VelBuildingId GetBuildingId() const { return _buildingId; }

private:
    Ref<UIBuildingSlotsPanel> _panel;
    Ref<UIBuildingSlotInfo> _slotInfo;
    Ref<UIBexToggle> _tglDeployed;
    Ref<UIBexToggle> _tglEmpty;
    Ref<SceneObject> _notiUpgrade;  // not read
    VelBuildingId _buildingId = VelBuildingId::None;
};

class UIBuildingSlotsPanel : public Component {
public:
    static void Describe(Fields<UIBuildingSlotsPanel>& fields);

    void Setup();
    /// Takes the next free slot. With none free, the slots shake until the player picks the one to
    /// replace or cancels.
    Task<> EquipBuilding(VelBuildingId id);

    bool IsWaitingSelect() const { return _waitingSelect; }
    /// Ends the wait in favour of replacing the card `id`.
    void OnSelectSlot(VelBuildingId id);
    void OnCancelSwap();

    void AnimShakeSlot();
    void StopShakeSlot();

private:
    static constexpr int kNoSlot = -1;

    /// Of the first slot that holds `id`, or `kNoSlot`.
    int IndexOf(VelBuildingId id) const;

    std::vector<Ref<UIBuildingEquipSlot>> _slots;
    Ref<SceneObject> _overlayCancelSwap;
    bool _waitingSelect = false;
    int _selectedSlotIndex = kNoSlot;
};
