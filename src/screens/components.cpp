#include "screens/components.h"

#include "engine/core/scene_object.h"
#include "tutorial/components.h"

void RegisterScreensComponents() {
    RegisterTutorialComponents();
}
