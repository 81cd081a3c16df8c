// A sprite, or without one a plain colour, over an interface object's rectangle.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

/// From the left, from the bottom, or clockwise from the top.
NAMED_ENUM(ImageFill, None, Horizontal, Vertical, Radial);

/// A sprite with borders is nine-sliced unless told otherwise. Touchable by default.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    Image() : Graphic(true) {}

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    ImageFill Fill() const { return _fill; }
    void SetFill(ImageFill fill) { _fill = fill; }
    /// How much of a filled image shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// Draws the sprite as large as fits the rectangle without being squeezed.
    bool PreservesAspect() const { return _preservesAspect; }
    void SetPreservesAspect(bool preserves) { _preservesAspect = preserves; }

    /// Gives the rectangle the sprite's own size. Does nothing without a sprite.
    void SetNativeSize();

    void Draw(DrawList& list, const Placement& placement, Color tint) override;

protected:
    void OnCreate() override;

private:
    Rect DrawnRect() const;

    SpritePtr _sprite;
    bool _isSliced = true;
    float _borderScale = 1;
    bool _preservesAspect = false;
    bool _startsAtNativeSize = false;
    ImageFill _fill = ImageFill::None;
    float _fillAmount = 1;
    bool _isFillReversed = false;
};
