#include "combat/components.h"

#include "combat/core/player_inventory.h"
#include "combat/core/td_object_manager.h"
#include "combat/projectile/explosion.h"
#include "combat/projectile/projectile.h"
#include "combat/unit/unit.h"
#include "combat/unit/unit_collider.h"
#include "combat/unit/unit_phases.h"
#include "combat/unit/visual_effect_object.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon.h"
#include "foundation/components.h"

void RegisterCombatComponents() {
    using namespace TD;
    RegisterFoundationComponents();
    RegisterComponents<TDObjectManager, Markers::PlayerInventory>();
    RegisterComponents<Unit, UnitAppear, UnitDie, UnitCollider, VisualEffectObject>();
    RegisterComponents<Weapon, Radar, Projectile, Explosion>();
}
