// Views of a radar's range. They sit on a child of the radar's object, which the radar scales to its range.
#pragma once

#include "engine/core/scene_object.h"

class LineRenderer;

namespace TD {

/// A picture that the radar's scale sizes by itself.
class RadarRenderer : public Component {
public:
    /// Called after the radar has rescaled its object.
    virtual void SetRange(float /*radius*/) {}
    virtual void Visible(bool isVisible) { GetObject().SetActive(isVisible); }
};

/// A circle drawn by the line renderer on the same object.
class RadarLineRenderer : public RadarRenderer {
public:
    static void Describe(Fields<RadarLineRenderer>& fields);

    void SetRange(float range) override;
    /// `radius` is in the view's own space.
    void DrawCircle(float radius);

    int segments = 64;
    float lineWidth = 0.1f;
    Ref<LineRenderer> lineRenderer;
};

}  // namespace TD
