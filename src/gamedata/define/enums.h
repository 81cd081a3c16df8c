// The game's vocabularies. A value's name is the key under which something is saved, shown or
// looked up, and rules compare or index by the numbers, so neither may change.
#pragma once

#include "engine/core/enum_names.h"

// Declares the enums that saves, tables, assets and rules share. Values count up from the one
// before unless a number is set, so a value put in the middle renumbers those after it. Many of
// the enums begin with `None` at 0, so that an empty value means nothing chosen; in those without
// it, zero is a real choice.
NAMED_ENUM(WenSceneName, None, scene_main, scene_battle, scene_firstbattle);
NAMED_ENUM(VelPopupName, None, BuildingSpawn, BuildingUpgrade, BuildingCard, Equipment, EquipmentItemInfo,
           EquipmentMerge, HeroStat, Battle, BuildingCardInfo, BattleSetting, BattleWin, BattleDefeat,
           AbilityDrop, Adventure);
NAMED_ENUM(WenTag, None, Enemy, Hero, Building);
NAMED_ENUM(WenLayer, Default, Hero, Enemy);
NAMED_ENUM(ModelKey, None, EquipInven, Equipment, Energy, Profile, Tutorial, BuildingData, Gun,
           MilestoneReward);
NAMED_ENUM(NoticeKey, UpgradeEquipment, UpgradeBuilding);
NAMED_ENUM(TutorialStepKey, FirstBattle_OpenScene, FirstBattle_DragGuide, FirstBattle_DragAxe);

// Rewards and currencies.
NAMED_ENUM(ItemType, None, Gold, Gem, EnhanceMat, Equipment, EquipRan, Energy, Building, MaterialBuilding);
// `Gold` is 0 here but 1 in `ItemType`, though `Gem` and `EnhanceMat` have the same numbers in
// both, so a cast between the two would go wrong.
NAMED_ENUM(WenCurrencyName, Gold, Silver, Gem, EnhanceMat);
NAMED_ENUM(SinkReason, Test, EquipEnhance, BuildingUpgrade);
// `BattleLose` follows on as 3, and 1 has no name.
NAMED_ENUM(SourceReason, Test, BattleWin = 2, BattleLose);

// The hero. A gun and its skill have the same number.
NAMED_ENUM(WeaponId, None, Pistol, Shotgun, Bow, Bazooka, Flamethrower);
NAMED_ENUM(WeaponSkillId, None, PistolSkill, ShotgunSkill, BowSkill, BazookaSkill, FlamethrowerSkill);
NAMED_ENUM(EquipmentRarity, Common, Rare, Epic, Legendary, Mythical);
// With `None` at -1 the real types count from 0, `Helmet`, to 3, `Shoes`. A zero-initialised value
// is therefore `Helmet` and not `None`.
NAMED_ENUM(EquipmentType, None = -1, Helmet, Armor, Weapon, Shoes);
NAMED_ENUM(EquipPerkType, AtkRate, CritRate, CritDmg, AtkSpd, AtkRange, ProjectileCount, HpRate);
// The numbers differ from those of `EquipmentRarity`: `Legendary` is 1 here and 3 there.
NAMED_ENUM(AbilityRarity, Common, Legendary, Mythical);
NAMED_ENUM(AbilityType, None, AttackSpeed, AttackRange, Attack, Speed, HealthRecovery, Lifesteal, MaxHP,
           TowerProjectile, TowerDMG, TowerMaxLevel);

// Buildings.
NAMED_ENUM(VelBuildingId, None, MainBuilding, Archer, Cannoneer, FireWitch, FrostMage, SharpShooter,
           Pyromancer, CCMage, Disruptor, IceBramble, BlazeTrap, Axe, Tree, Wall_1, Wall_2, Wall_3);
NAMED_ENUM(BuildingGroupId, None, MainBuilding, House, Farm, Wall, Tower, Troops);
// The numbers do not follow `VelBuildingId`: `Mat_Archer` is 1 while `Archer` is 2. Going from a
// building to its material takes a lookup, not a cast.
NAMED_ENUM(VelBuildingMaterialId, None, Mat_Archer, Mat_Cannoneer, Mat_FireWitch, Mat_FrostMage, Mat_CCMage,
           Mat_IceBramble);
NAMED_ENUM(BuildingStatType, None, HP, Attack, AttackSpeed, AttackRange, ProjectileNumber, ProjectileSpeed,
           DPS, CritRate, CritDamage, ExplosionRange, ExplosionDamage, BurnDMG, BurnDuration, Slow);
NAMED_ENUM(TroopId, None, Riflemen, ShieldTrooper, MeleeRaider);

// The count reaches 48 at `character_run1` and goes on from 50, so 49 has no name.
NAMED_ENUM(SFXName, None, sfx_mortar_hit, sfx_lightningtower_shoot, sfx_firetower_shoot, enemy_growl,
           enemy_die, explode, sfx_tap_general, Win, open_chest_x1, Lose, sfx_gun_reload,
           sfx_mortartower_shoot, sfx_icetower_shoot, sfx_iceball_hit, sfx_tower_upgrade, sfx_gun_shoot,
           sfx_bullet_hit, button, sfx_tap_tab, sfx_reward, sfx_victory, sfx_lose, sfx_fortune, sfx_badluck,
           sfx_bigfortune_roll, sfx_battle_start, sfx_battle_end, sfx_gold_gain, sfx_choice_appear,
           sfx_spin_appear, sfx_spin_start, sfx_spin_loop, sfx_spin_end, sfx_wheel_appear, sfx_wheel_start,
           sfx_wheel_loop, sfx_wheel_end, sfx_enhance, sfx_shelter_upgrade, sfx_bunker_upgrade, bg_menu,
           bg_idle_chapter1, bg_battle_chapter1, bg_idle_chapter2, bg_battle_chapter2, bg_idle_chapter3,
           bg_battle_chapter3, character_run1, character_run2 = 50, character_walk1, character_walk2,
           sfx_spin, sfx_gold, sfx_pop, sfx_tree_cut);
