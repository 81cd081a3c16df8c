#include "screens/components.h"

#include "engine/core/scene_object.h"
#include "screens/equipment/ui_equipment_item.h"
#include "tutorial/components.h"

void RegisterScreensComponents() {
    RegisterTutorialComponents();
    RegisterComponents<UIEquipmentItem, UIEquipmentRarity, UIEquipmentType>();
}
