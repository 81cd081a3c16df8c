// Outlines by which a component shows a developer what it is working with. They go to a hook, and
// the game sets none.
#pragma once

#include <functional>

#include "engine/math/math.h"

namespace DebugLines {

/// Gets each line in world coordinates, anew in every frame.
using Hook = std::function<void(Vec2 from, Vec2 to, Color color)>;

/// An empty one switches the lines off.
void SetHook(Hook hook);
bool IsOn();

void Line(Vec2 from, Vec2 to, Color color);
void Rectangle(const Rect& rect, Color color);
void Circle(Vec2 center, float radius, Color color);

}  // namespace DebugLines
