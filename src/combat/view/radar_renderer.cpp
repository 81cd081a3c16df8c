/*
 * Draws a radar's range as a closed line. SetRange fetches and configures the line renderer, so it
 * must run before DrawCircle.
 */
#include "combat/view/radar_renderer.h"

#include "engine/math/circle.h"
#include "engine/render/line_renderer.h"

namespace TD {

void RadarLineRenderer::Describe(Fields<RadarLineRenderer>& fields) {
    fields.Optional("segments", &RadarLineRenderer::segments);
    fields.Optional("lineWidth", &RadarLineRenderer::lineWidth);
}

void RadarLineRenderer::SetRange(float range) {
    lineRenderer = GetComponent<LineRenderer>();
    lineRenderer->SetLoop(true);
    lineRenderer->SetUseWorldSpace(false);
    lineRenderer->SetWidthMultiplier(lineWidth);
    // The parent's scale enlarges the circle again: range 6 at scale 3 is drawn with radius 2.
    // Scale 0 gives radius 0 instead of a division by zero.
    const float radarScale = GetTransform().Parent()->LocalScale().x;
    DrawCircle(radarScale == 0 ? 0 : range / radarScale);
}

void RadarLineRenderer::DrawCircle(float radius) {
    lineRenderer->SetPositionCount(segments);
    for (int i = 0; i < segments; ++i) lineRenderer->SetPosition(i, {OnUnitCircle(i, segments) * radius, 0});
}

}  // namespace TD
