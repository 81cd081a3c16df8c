// Turns a branch of interface objects into quads. Game code has no need of it.
#pragma once

class DrawList;
class Transform;

/// `top` and all below it but the canvases that sort themselves. The list's view takes world coordinates.
void DrawCanvasBranch(DrawList& list, const Transform& top);
