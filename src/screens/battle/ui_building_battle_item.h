// One card of the battle's hand.
#pragma once

#include <optional>

#include "engine/core/scene_object.h"
#include "engine/input/pointer_handlers.h"
#include "gamedata/player/player_building_data.h"

class CanvasGroup;
class Image;
class Label;
class UIBattlePopup;
class UIBexToggle;
class UITextCost;

/// In silver; 0 for a card without a row.
int BattlePriceOf(VelBuildingId id);

class UIBuildingBattleItem : public Component, public DragHandler {
public:
    /// The axe is carried this many pixels above the finger, and cuts there.
    static constexpr Vec2 kAxeLift{0, 100};

    static void Describe(Fields<UIBuildingBattleItem>& fields);

    void Setup(const BuildingInfoModel& building, int index);
    void OnSilverChange(int newVal);
    const BuildingInfoModel& BuildingInfo() const { return _buildingInfo; }
    Ref<Image> Icon() const { return _iconBuilding; }

    /// Sends the card back unused if it is being dragged. The rest of that finger's drag is ignored.
    void CancelDrag();

private:
    void HandleDragBegin(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleDragEnd(const PointerEvent& event) override;

    bool IsAxe() const { return _buildingInfo.BuildingId == VelBuildingId::Axe; }
    bool MayBeDragged() const;
    void SetHeld(bool isHeld);
    void SlideBack();

    Ref<UIBattlePopup> _popup;
    Ref<Image> _iconBuilding;
    Ref<Label> _tmpLv;
    Ref<UIBexToggle> _tglRevealed;
    Ref<UIBexToggle> _tglUnreveal;
    Ref<CanvasGroup> _canvasGroup;
    Ref<UITextCost> _tmpPrice;
    Ref<SceneObject> _infoContainer;

    BuildingInfoModel _buildingInfo;
    Vec3 _startPosition{};
    int _index = 0;
    int _price = 0;
    bool _isHeld = false;  // by a drag that was accepted
};
