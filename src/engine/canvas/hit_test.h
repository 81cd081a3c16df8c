// Which interface objects lie under a point of the screen.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"

/// Every touchable interface object at the point, the frontmost first.
std::vector<Ref<SceneObject>> RaycastInterface(Vec2 screenPoint);
