// The tower deck: the page with the equipped slots and the list of all cards.
#pragma once

#include "gamedata/define/enums.h"
#include "ui/popup/ui_popup.h"

class UIBuildingListPanel;
class UIBuildingSlotsPanel;

class UIBuildingCardPopup : public UIPopup {
public:
    static void Describe(Fields<UIBuildingCardPopup>& fields);

    /// Shows the cards as they are saved now.
    void Setup();
    /// With a full deck it ends only when the swap has been answered, or the page closed.
    Task<> EquipBuilding(VelBuildingId id);
    void UnEquipBuilding(VelBuildingId id);

private:
    void OnShowing() override;
    void OnHiding() override;

    Ref<UIBuildingListPanel> _cardListPanel;
    Ref<UIBuildingSlotsPanel> _slotPanel;
};
