/*
 * Measures, lays out and draws a label's text, converting between the label's units and the game
 * pixels `TextLayout` works in. The last layout and measurement are kept along with their inputs.
 */
#include "engine/text/label.h"

TextFormat Label::Format() const {
    // Relies on the enum's order, three to a row from the bottom: Center is 4, giving (1, 1) / 2 =
    // (0.5, 0.5), and TopRight is 8, giving (1, 1).
    const int place = static_cast<int>(_alignment);
    return {.fontSize = _fontSize,
            .minFontSize = _minFontSize,
            .alignment = Vec2(place % 3, place / 3) / 2.0f,
            .lineSpacing = _lineSpacing,
            .wraps = _wrap,
            .readsTags = _richText};
}

Vec2 Label::PreferredSize(float maxWidth) const {
    const std::string& text = ShownText();
    const TextFormat format = Format();
    if (!_measured || text != _measured->text || format != _measured->format ||
        maxWidth != _measured->maxWidth) {
        _measured = {text, format, maxWidth,
                     TextLayout::PreferredSize(text, format, maxWidth / _unitsPerPixel)};
    }
    return _measured->size * _unitsPerPixel;
}

const TextLayout& Label::LayoutIn(const Rect& box) const {
    const std::string& text = ShownText();
    const TextFormat format = Format();
    // Colours are not compared, as they are applied only when drawing.
    if (text != _cache.text || format != _cache.format || box != _cache.box) {
        const Rect inPixels = Rect::Between(box.Min() / _unitsPerPixel, box.Max() / _unitsPerPixel);
        _cache = {text, format, box, TextLayout(text, format, inPixels)};
    }
    return _cache.layout;
}

void Label::DrawText(DrawList& list, const Placement& placement, const Rect& box, Color tint) const {
    LayoutIn(box).Draw(list, placement * Placement::At(Vec2(0), _unitsPerPixel),
                       {_color * tint, _outlineColor, _outline, _shadow, _gradient});
}
