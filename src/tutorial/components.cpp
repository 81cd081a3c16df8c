#include "tutorial/components.h"

#include "battle/components.h"
#include "engine/core/scene_object.h"

void RegisterTutorialComponents() {
    RegisterBattleComponents();
}
