/*
 * Registers the component classes of the combat layer in one call, after those of the foundation
 * layer. The lists are grouped by purpose, such as units, weapons, movement, views, feedback and
 * sound. TDObject and Coin are abstract and are not listed, so a class that derives from them
 * needs an entry of its own.
 */
#include "combat/components.h"

#include "combat/camera/camera_follow.h"
#include "combat/core/player_inventory.h"
#include "combat/core/td_object_manager.h"
#include "combat/feedback/change_color_when_take_damage.h"
#include "combat/feedback/damage_number.h"
#include "combat/feedback/health_bar.h"
#include "combat/feedback/iso_sorting.h"
#include "combat/mover/attack_position_allocator.h"
#include "combat/mover/follow_target_controller.h"
#include "combat/mover/joystick_controller.h"
#include "combat/path/path_drawer.h"
#include "combat/path/path_guide.h"
#include "combat/projectile/explosion.h"
#include "combat/projectile/projectile.h"
#include "combat/sound/battle_sounds.h"
#include "combat/unit/unit.h"
#include "combat/unit/unit_collider.h"
#include "combat/unit/unit_phases.h"
#include "combat/unit/visual_effect_object.h"
#include "combat/view/radar_renderer.h"
#include "combat/view/unit_skeleton_renderer.h"
#include "combat/view/unit_sprite_renderer.h"
#include "combat/view/weapon_shoot_point.h"
#include "combat/view/weapon_skeleton_renderer.h"
#include "combat/view/weapon_sprite_renderer.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon.h"
#include "foundation/components.h"

void RegisterCombatComponents() {
    using namespace TD;
    // Included here so that a caller needs just this one call for both layers.
    RegisterFoundationComponents();
    // The using directive above covers the TD names, but the marker component lives in another
    // namespace and has to be qualified.
    RegisterComponents<TDObjectManager, Markers::PlayerInventory>();
    RegisterComponents<Unit, UnitAppear, UnitDie, UnitCollider, VisualEffectObject>();
    RegisterComponents<Weapon, Radar, Projectile, Explosion>();
    RegisterComponents<FollowTargetController, JoystickController, AttackPositionAllocator>();
    RegisterComponents<UnitSkeletonRenderer, UnitSpriteRenderer, RadarRenderer, RadarLineRenderer>();
    RegisterComponents<WeaponSkeletonRenderer, WeaponSpriteRenderer, HeroWeaponSpriteRenderer,
                       WeaponTransformShootPoint>();
    // Damage numbers are pooled by the object manager but registered with the other feedback
    // components, not with the objects that it ticks.
    RegisterComponents<DamageNumber, HealthBar, ChangeColorWhenTakeDamage, IsoSorting, IsoSortingGroup>();
    RegisterComponents<UnitSound, WeaponSound, ProjectileSound, ExplosionSound>();
    RegisterComponents<CameraFollow, PathArrow, PathDrawer, PathGuide>();
}
