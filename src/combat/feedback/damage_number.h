// A number that pops up where a unit was hit and flies off in a curve.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"

class WorldText;

namespace TD {

class DamageNumber : public Component {
public:
    static void Describe(Fields<DamageNumber>& fields);

    /// Shows `damage`, rounded half to even, at `trans`. The number goes back to its pool when its
    /// flight ends, also if it was switched off before.
    void Setup(Ref<Transform> trans, double damage, bool isCrit);

    /// The point at `t`, clamped to 0 to 1, of the curve from `a` to `c` that bends towards `b`.
    static Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, float t);

private:
    void OnDisable() override;

    Ref<WorldText> _txt;            // on a child
    std::vector<Color> _lstColors;  // of a normal and of a critical hit
    float _dur = 0.4f;              // seconds
    float _moveY = 0.3f;            // how far above its start it settles
};

}  // namespace TD
