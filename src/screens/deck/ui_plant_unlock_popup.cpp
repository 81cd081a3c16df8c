/*
 * Fills the popup with a tower's texts each time it is shown, from the building id that its opener
 * must pass as a parameter. The texts come from `CardData::Texts`, as they do in the card's
 * details.
 */
#include "screens/deck/ui_plant_unlock_popup.h"

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "gamedata/tables/item_tables.h"
#include "screens/deck/card_data.h"

void UIPlantUnlockPopup::Describe(Fields<UIPlantUnlockPopup>& fields) {
    fields.Base<UIPopup>();
    fields.Optional("_icon", &UIPlantUnlockPopup::_icon);
    fields.Required("_tmpName", &UIPlantUnlockPopup::_tmpName);
    fields.Required("_tmpDescription", &UIPlantUnlockPopup::_tmpDescription);
}

void UIPlantUnlockPopup::OnShowing() {
    UIPopup::OnShowing();
    _param = RequireParameter<Param>();
    const ConfigNameDescriptionRecord& texts = CardData::Texts(_param.BuildingId);
    _tmpName->SetText(texts.Name);
    _tmpDescription->SetText(texts.Description);
}
