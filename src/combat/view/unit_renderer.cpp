/*
 * Turns a unit's view by mirroring its x scale.
 */
#include "combat/view/unit_renderer.h"

#include "combat/unit/unit.h"

namespace TD {

void UnitRenderer::Describe(Fields<UnitRenderer>& fields) {
    fields.Optional("_unit", &UnitRenderer::_unit);
}

void UnitRenderer::Rotate(Direction direction) {
    GetTransform().SetLocalScale({direction == Direction::Right ? 1 : -1, 1, 1});
}

void UnitRenderer::Rotate(Vec2 direction) {
    // Only the sign of x counts: (-0.5, 2) faces left. The qualified call bypasses overrides of
    // the other Rotate.
    if (direction.x != 0) UnitRenderer::Rotate(direction.x > 0 ? Direction::Right : Direction::Left);
}

}  // namespace TD
