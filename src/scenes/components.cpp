#include "scenes/components.h"

#include "engine/core/scene_object.h"
#include "screens/components.h"

void RegisterScenesComponents() {
    RegisterScreensComponents();
}
