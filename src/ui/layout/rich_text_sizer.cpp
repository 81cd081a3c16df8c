/*
 * Fits an object, and if wanted its label, to the size that the label's text prefers. Each update
 * compares text, size and axes with those of the last fit and does nothing when they agree. After
 * a fit it raises an event with the label's size, and `BgAutoResizeFollowRichText` has a handler
 * that takes such a size to fit a background sprite.
 */
#include "ui/layout/rich_text_sizer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/label.h"

namespace {

/// Where the bounds cross, the lower one is asked first.
float Bounded(float value, float min, float max) {
    // With a minimum of 50 and a maximum of 30, a value of 40 gives 50 and 60 gives 30.
    // `std::clamp` does not allow such bounds.
    return value < min ? min : std::min(value, max);
}

}  // namespace

void RichTextSizer::Describe(Fields<RichTextSizer>& fields) {
    fields.Base<Component>();
    fields.Optional("Text", &RichTextSizer::Text);
    fields.Optional("ResizeTextObject", &RichTextSizer::ResizeTextObject);
    fields.Optional("Padding", &RichTextSizer::Padding);
    fields.Optional("MaxSize", &RichTextSizer::MaxSize);
    fields.Optional("MinSize", &RichTextSizer::MinSize);
    fields.Optional("ControlAxes", &RichTextSizer::ControlAxes);
    fields.Optional("OnChangeSizeEvent", &RichTextSizer::OnChangeSizeEvent);
    fields.Handler("Refresh", &RichTextSizer::Refresh);
}

void RichTextSizer::Refresh() {
    _forceRefresh = true;
    // The rect is fetched here and not in `OnUpdate`, so call `Refresh` again after assigning
    // another `Text`.
    _textRectTransform = Text ? &Text.As<Component>()->GetObject().GetRect() : nullptr;
}

void RichTextSizer::OnUpdate(float) {
    if (!_textRectTransform || !Text) return;
    RectTransform& own = GetObject().GetRect();
    if (!_forceRefresh && Text->Text() == _lastText && own.Size() == _lastSize &&
        ControlAxes == _lastControlAxes)
        return;

    const Vec2 preferred = Text->PreferredSize(MaxX());
    // Padding is added after the bounds, so a width limited to 200 with a padding of 20 ends at
    // 220.
    const Vec2 size =
        Vec2(Bounded(preferred.x, MinX(), MaxX()), Bounded(preferred.y, MinY(), MaxY())) + Padding;
    Resize(own, size);
    if (ResizeTextObject) Resize(*_textRectTransform, size);

    _lastText = Text->Text();
    // Read after the resize, so this fit does not trigger the next one, while a size change from
    // elsewhere does.
    _lastSize = own.Size();
    _lastControlAxes = ControlAxes;
    _forceRefresh = false;
    OnChangeSizeEvent.Invoke(_textRectTransform->Size());
}

void RichTextSizer::Resize(RectTransform& rect, Vec2 size) const {
    // An axis that is not controlled keeps the rect's present size.
    rect.SetSize({Controls(Mode::Horizontal) ? size.x : rect.Size().x,
                  Controls(Mode::Vertical) ? size.y : rect.Size().y});
}

void BgAutoResizeFollowRichText::Describe(Fields<BgAutoResizeFollowRichText>& fields) {
    fields.Base<Component>();
    fields.Required("_sprBg", &BgAutoResizeFollowRichText::_sprBg);
    fields.Required("_rTransText", &BgAutoResizeFollowRichText::_rTransText);
    fields.Optional("_padding", &BgAutoResizeFollowRichText::_padding);
    fields.Handler("OnChangeSize", &BgAutoResizeFollowRichText::OnChangeSize);
}

void BgAutoResizeFollowRichText::OnChangeSize(Vec2 size) {
    _sprBg->SetSize(size + _padding);
    // Half the height, without the padding: a height of 80 puts the text at 40, which keeps the
    // lower edge of a centre-pivoted text on its anchor.
    _rTransText->SetAnchoredPosition({0, size.y / 2});
}
