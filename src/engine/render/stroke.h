// Smooth-edged lines through a row of points.
#pragma once

#include <span>

#include "engine/render/draw_list.h"

struct StrokePoint {
    Vec2 position{};
    float width = 0;
    Color color;
};

/// Draws through `points`, which are in the coordinates of the list's view, and back to the first if closed.
void DrawStroke(DrawList& list, std::span<const StrokePoint> points, bool isClosed,
                BlendMode blend = BlendMode::Normal);
