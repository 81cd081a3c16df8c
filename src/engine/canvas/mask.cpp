/*
 * Binds the mask's shape and inversion, both of which may be left out.
 */
#include "engine/canvas/mask.h"

void Mask::Describe(Fields<Mask>& fields) {
    fields.Base<Component>();
    fields.Optional("Shape", &Mask::_shape);
    fields.Optional("Inverted", &Mask::_isInverted);
}
