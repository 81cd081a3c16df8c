// What every component that shows text has in common, in the world or on a canvas. A `Ref<Label>`
// takes either kind.
#pragma once

#include <string>

#include "engine/data/fields.h"
#include "engine/text/text_layout.h"

NAMED_ENUM(TextAlignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

class Label {
public:
    virtual ~Label() = default;

    /// With the markup that rich_text.h describes.
    const std::string& Text() const { return _text; }
    virtual void SetText(std::string text) { _text = std::move(text); }

    /// Its alpha fades the outline too.
    Color TextColor() const { return _color; }
    void SetTextColor(Color color) { _color = color; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    /// In ems; 0 for none.
    float OutlineWidth() const { return _outline; }
    void SetOutlineWidth(float ems) { _outline = ems; }
    const std::optional<TextGradient>& Gradient() const { return _gradient; }
    void SetGradient(std::optional<TextGradient> gradient) { _gradient = gradient; }

    /// In game pixels.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool Wraps() const { return _wrap; }
    void SetWraps(bool wraps) { _wrap = wraps; }

    /// The room the text asks for, in the units of its rectangle, when it may be `maxWidth` wide.
    Vec2 PreferredSize(float maxWidth = TextLayout::kUnlimited) const;

protected:
    /// `unitsPerPixel` is the length of a game pixel in the label's own space.
    explicit Label(float unitsPerPixel = 1) : _unitsPerPixel(unitsPerPixel) {}

    /// For the `Describe` of the component.
    template <class T>
    static void DescribeText(Fields<T>& fields) {
        fields.Optional("Text", &Label::_text);
        fields.Optional("FontSize", &Label::_fontSize);
        fields.Optional("MinFontSize", &Label::_minFontSize);
        fields.Optional("Alignment", &Label::_alignment);
        fields.Optional("LineSpacing", &Label::_lineSpacing);
        fields.Optional("Wrap", &Label::_wrap);
        fields.Optional("RichText", &Label::_richText);
        fields.Optional("Color", &Label::_color);
        fields.Optional("OutlineColor", &Label::_outlineColor);
        fields.Optional("Outline", &Label::_outline);
        fields.Optional("Shadow", &Label::_shadow);
    }

    /// What is laid out; a label that rewrites its text overrides it.
    virtual const std::string& ShownText() const { return _text; }
    /// The text set into `box`, in game pixels. It is laid out again only when something has changed.
    const TextLayout& LayoutIn(const Rect& box) const;
    /// `box` is in the label's own space, which `placement` places. `tint` multiplies the text's colour.
    void DrawText(DrawList& list, const Placement& placement, const Rect& box, Color tint = kWhite) const;

private:
    struct Cache {
        std::string text;
        TextFormat format;
        Rect box;
        TextLayout layout;
    };

    struct Measurement {
        std::string text;
        TextFormat format;
        float maxWidth;
        Vec2 size;
    };

    TextFormat Format() const;

    // `TextFormat` and `TextPaint` say what these mean.
    std::string _text;
    float _fontSize = 40;
    float _minFontSize = 0;
    TextAlignment _alignment = TextAlignment::Center;
    float _lineSpacing = 1;
    bool _wrap = false;
    bool _richText = true;
    Color _color;
    Color _outlineColor = kInk;
    float _outline = 0.11f;
    float _shadow = 0;
    std::optional<TextGradient> _gradient;

    float _unitsPerPixel;
    mutable Cache _cache;
    mutable std::optional<Measurement> _measured;  // a content fitter asks every frame
};
