// Outlined rich text in an interface object's rectangle.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/text/label.h"

/// White with an ink outline, centred and on one line by default, and not touchable. Its colour as a
/// graphic is its text colour.
class CanvasText : public Graphic, public Label {
public:
    static void Describe(Fields<CanvasText>& fields);

    Color GetColor() const override { return TextColor(); }
    void SetColor(Color color) override { SetTextColor(color); }

    /// Where the characters are now, in the coordinates of the rectangle.
    const TextLayout& Layout() const { return LayoutIn(GetRect().LocalRect()); }

    void Draw(DrawList& list, const Placement& placement, Color tint) override;
};
