/*
 * Registers the component types of the screens in one call, grouped by the part of the game that
 * shows them, after the tutorial's own registration has run. A type is registered by being named
 * in one of these lists, so a new component needs its header above and an entry below.
 */
#include "screens/components.h"

#include "engine/core/scene_object.h"
#include "screens/battle/ui_ability_drop_popup.h"
#include "screens/battle/ui_battle_popup.h"
#include "screens/battle/ui_battle_result_popup.h"
#include "screens/battle/ui_battle_setting_popup.h"
#include "screens/battle/ui_building_battle_item.h"
#include "screens/battle/ui_hero_widgets.h"
#include "screens/common/ui_text_cost.h"
#include "screens/deck/card_list.h"
#include "screens/deck/deck_slots.h"
#include "screens/deck/ui_building_card_info.h"
#include "screens/deck/ui_building_card_popup.h"
#include "screens/deck/ui_building_icon.h"
#include "screens/deck/ui_building_stat.h"
#include "screens/deck/ui_plant_unlock_popup.h"
#include "screens/deck/ui_tower_skeleton.h"
#include "screens/equipment/ui_equipment_filter_panel.h"
#include "screens/equipment/ui_equipment_info_parts.h"
#include "screens/equipment/ui_equipment_item.h"
#include "screens/equipment/ui_equipment_item_info_popup.h"
#include "screens/equipment/ui_equipment_list_panel.h"
#include "screens/equipment/ui_equipment_merge_pick_panel.h"
#include "screens/equipment/ui_equipment_merge_popup.h"
#include "screens/equipment/ui_equipment_popup.h"
#include "screens/equipment/ui_hero_stat_popup.h"
#include "screens/menu/resource_bars.h"
#include "screens/menu/tab_bar.h"
#include "screens/menu/ui_advanced_button.h"
#include "screens/menu/ui_adventure_popup.h"
#include "screens/menu/ui_milestone_reward_item.h"
#include "screens/menu/ui_reward_popup.h"
#include "screens/menu/ui_wen_global.h"
#include "screens/reward/ui_wen_item.h"
#include "tutorial/components.h"

void RegisterScreensComponents() {
    // Called from here so that whoever calls this function gets the tutorial's components with it.
    RegisterTutorialComponents();
    RegisterComponents<UIBattlePopup, UIBuildingBattleItem, UIHeroInfo, UIHeroSkill>();
    // The battle cards depend on this type too: UIBuildingBattleItem has a required field of it
    // for its price.
    RegisterComponents<UITextCost>();
    // UIBattleResultPopup is left out because it is only the shared base. Its fields still count:
    // the defeat popup's Describe takes them in through Base, and the win popup declares no
    // Describe and inherits that of the base. UIWenItem is the cell that the result popups ask
    // their reward list for.
    RegisterComponents<UIBattleSettingPopup, UIBattleWinPopup, UIBattleDefeatPopup, UIAbilityDropPopup,
                       UIAbilityDropItem, UIWenItem>();
    // Panels, rows and items are separate types, so each has an entry of its own beside the panel
    // it belongs to.
    RegisterComponents<UIEquipmentItem, UIEquipmentRarity, UIEquipmentType, UIEquipmentPopup, UIEquipmentSlot,
                       UIEquipmentListPanel, UIEquipmentListPanelRow, UIEquipmentListPanelItem,
                       UIHeroStatPopup, UIEquipmentItemInfoPopup, UIEquipmentRarityTag, UIEquipmentInfoPerk,
                       UIEquipmentMergePopup, UIEquipmentMergeUpgradeInfo, UIEquipmentMergePickPanel,
                       UIEquipmentMergePickRow, UIEquipmentMergePickItem, UIEquipmentFilterPanel,
                       UIEquipmentFilterItem>();
    RegisterComponents<UIWenGlobal, TabBarGlobalManager, TabBarItem, UIAdventurePopup, UICurrencyBar,
                       UIEnergy, UIAdvancedButton, UIMilestoneRewardItem, UIRewardPopup, UIRewardRow>();
    // UIBuildingSlotInfo extends the Setup of UIBuildingIcon, which the cells of the card list use
    // directly, so both are listed.
    RegisterComponents<UIBuildingCardPopup, UIBuildingListPanel, UIBuildingListItem, UIBuildingIcon,
                       UIBuildingSlotsPanel, UIBuildingEquipSlot, UIBuildingSlotInfo, UITowerSkeleton,
                       UIBuildingCardInfo, UIBuildingStat, UIPlantUnlockPopup>();
}
