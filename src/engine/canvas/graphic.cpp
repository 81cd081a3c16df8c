/*
 * Binds the colour, touch and grayscale settings that graphics share, and offers `SetColor` as a
 * handler.
 */
#include "engine/canvas/graphic.h"

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Base<Component>();
    fields.Optional("Color", &Graphic::_color);
    fields.Optional("Touchable", &Graphic::_isTouchable);
    fields.Optional("Grayscale", &Graphic::_isGrayscale);
    fields.Handler("SetColor", &Graphic::SetColor);
}
