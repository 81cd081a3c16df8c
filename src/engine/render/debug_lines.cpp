/*
 * Keeps one hook for the whole program and breaks each shape into single lines, which reach the
 * hook only through Line. With an empty hook the shapes still run their loops but draw nothing.
 */
#include "engine/render/debug_lines.h"

#include <utility>

#include "engine/math/circle.h"

namespace DebugLines {

namespace {

constexpr int kCircleSides = 16;

Hook currentHook;

}  // namespace

void SetHook(Hook hook) {
    currentHook = std::move(hook);
}

bool IsOn() {
    return static_cast<bool>(currentHook);
}

void Line(Vec2 from, Vec2 to, Color color) {
    if (currentHook) currentHook(from, to, color);
}

void Rectangle(const Rect& rect, Color color) {
    const Vec2 corners[] = {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
    // The modulo closes the outline: side 3 runs from corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i) Line(corners[i], corners[(i + 1) % 4], color);
}

void Circle(Vec2 center, float radius, Color color) {
    const auto corner = [&](int i) { return center + OnUnitCircle(i, kCircleSides) * radius; };
    for (int i = 0; i < kCircleSides; ++i) Line(corner(i), corner(i + 1), color);
}

}  // namespace DebugLines
