#include "engine/components.h"

#include "engine/core/scene_object.h"

void RegisterEngineComponents() {}
