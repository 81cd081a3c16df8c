/*
 * Draws a sprite, or a plain colour, in three steps: fit the rectangle to the sprite's proportions
 * if asked, turn the fill settings into a `SpriteFill`, then draw it either sliced or cut. Only
 * drawing uses the fitted rectangle; hit testing still goes by the object's full one.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <utility>

#include "engine/render/sprite_shapes.h"

namespace {

// Stands in for a missing sprite, so that `Draw` needs no separate path for plain colours.
const Sprite kPlain{.size = Vec2(1)};

// `None` comes out as `Radial`, which does no harm because `Draw` gives it an amount of 1.
FillMethod MethodOf(ImageFill fill) {
    if (fill == ImageFill::Horizontal) return FillMethod::Horizontal;
    return fill == ImageFill::Vertical ? FillMethod::Vertical : FillMethod::Radial;
}

/// The part of `rect` that a straight fill covers.
Rect Shortened(const Rect& rect, const SpriteFill& fill) {
    Vec2 cut{0};
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    // At a width of 200 and an amount of 0.25 the cut is 150, which leaves the left 50, or the
    // right 50 when reversed.
    cut[axis] = rect.Size()[axis] * (1 - fill.amount);
    return fill.isReversed ? Rect::Between(rect.Min() + cut, rect.Max())
                           : Rect::Between(rect.Min(), rect.Max() - cut);
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    fields.Optional("Sprite", &Image::_sprite);
    fields.Optional("Sliced", &Image::_isSliced);
    fields.Optional("BorderScale", &Image::_borderScale);
    fields.Optional("PreserveAspect", &Image::_preservesAspect);
    fields.Optional("NativeSize", &Image::_startsAtNativeSize);
    fields.Optional("Fill", &Image::_fill);
    fields.Optional("FillAmount", &Image::_fillAmount);
    fields.Optional("FillReversed", &Image::_isFillReversed);
    fields.Handler("SetSprite", &Image::SetSprite);
    fields.Handler("SetFillAmount", &Image::SetFillAmount);
}

void Image::OnCreate() {
    // Only once, or a copy of this image would lose the size that it has been given since.
    if (std::exchange(_startsAtNativeSize, false)) SetNativeSize();
}

void Image::SetNativeSize() {
    if (_sprite) GetRect().SetSize(_sprite->size);
}

Rect Image::DrawnRect() const {
    const Rect& rect = GetRect().LocalRect();
    if (!_preservesAspect || !_sprite) return rect;
    const Vec2 room = rect.Size() / _sprite->size;
    // The smaller ratio wins: a 50 by 50 sprite in a 200 by 100 rectangle has ratios 4 and 2, and
    // is drawn 100 by 100 about the centre.
    const Vec2 half = _sprite->size * std::min(room.x, room.y) / 2.f;
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

void Image::Draw(DrawList& list, const Placement& placement, Color tint) {
    const Rgba color = Tint(GetColor() * tint);
    const Rect rect = DrawnRect();
    // Written as a negated test so that a size that is not a number is skipped too.
    if (color == Rgba{} || !(rect.width > 0 && rect.height > 0)) return;

    const Sprite& sprite = _sprite ? *_sprite : kPlain;
    // Clamped again because `Describe` binds the field itself, past the clamp in `SetFillAmount`.
    const SpriteFill fill{MethodOf(_fill), _fill == ImageFill::None ? 1 : Clamp01(_fillAmount),
                          _isFillReversed};
    // A radial fill cannot be had by shortening the rectangle, so it takes the other branch even
    // for a sprite with borders.
    if (_isSliced && sprite.border != SpriteBorder{} && _fill != ImageFill::Radial) {
        // A sliced bar gets shorter instead of being cut, and so keeps its round end.
        DrawSliced(list, sprite, placement, Shortened(rect, fill), color, _borderScale);
    } else {
        DrawFilled(list, sprite, placement, rect, color, fill);
    }
}
