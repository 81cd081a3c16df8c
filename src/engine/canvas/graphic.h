// The base of everything that a canvas draws.
#pragma once

#include "engine/core/rect_transform.h"

class DrawList;
struct Placement;

/// An object has at most one.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    RectTransform& GetRect() const { return GetObject().GetRect(); }

    virtual Color GetColor() const { return _color; }
    virtual void SetColor(Color color) { _color = color; }
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// Whether its rectangle stops fingers, however faint it is.
    bool IsTouchable() const { return _isTouchable; }
    void SetTouchable(bool isTouchable) { _isTouchable = isTouchable; }

    bool IsGrayscale() const { return _isGrayscale; }
    void SetGrayscale(bool isOn) { _isGrayscale = isOn; }

    /// For the canvas. `placement` places the coordinates of the object's rectangle; `tint` holds the
    /// fades above it, and is to multiply `GetColor()`. Must not change the tree or call game code.
    virtual void Draw(DrawList& list, const Placement& placement, Color tint) = 0;

protected:
    explicit Graphic(bool isTouchable = false) : _isTouchable(isTouchable) {}

private:
    Color _color = kWhite;
    bool _isTouchable;
    bool _isGrayscale = false;
};
