// Rectangles and backgrounds that take their size from a text.
#pragma once

#include <limits>

#include "engine/core/rect_transform.h"

class Label;
class SpriteRenderer;

/// Sizes its own rectangle to a label whenever the text, the axes or that rectangle have changed.
class RichTextSizer : public Component {
public:
    NAMED_MEMBER_ENUM(Mode, None, Horizontal, Vertical, Both);
    using ChangeSizeEvent = Event<Vec2>;

    static void Describe(Fields<RichTextSizer>& fields);

    // The bounds of the text. Along an axis that is not controlled, both are the room there is.
    virtual float MinX() const { return Controls(Mode::Horizontal) ? MinSize.x : Room().x; }
    virtual float MinY() const { return Controls(Mode::Vertical) ? MinSize.y : Room().y; }
    virtual float MaxX() const { return Controls(Mode::Horizontal) ? MaxSize.x : Room().x; }
    virtual float MaxY() const { return Controls(Mode::Vertical) ? MaxSize.y : Room().y; }

    /// Takes up the present `Text`, and sizes again in the next frame.
    virtual void Refresh();

    Ref<Label> Text;
    /// Gives the label's rectangle the same size.
    bool ResizeTextObject = true;
    Vec2 Padding{0};
    Vec2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    Vec2 MinSize{0};
    Mode ControlAxes = Mode::Both;
    /// After each sizing, with the size of the label's rectangle.
    ChangeSizeEvent OnChangeSizeEvent;

protected:
    void OnCreate() override { Refresh(); }
    void OnUpdate(float dt) override;

private:
    bool Controls(Mode axis) const { return ControlAxes == axis || ControlAxes == Mode::Both; }
    Vec2 Room() const { return GetObject().GetRect().Size() - Padding; }
    void Resize(RectTransform& rect, Vec2 size) const;

    std::string _lastText;
    Mode _lastControlAxes = Mode::None;
    Vec2 _lastSize{0};
    bool _forceRefresh = false;
    Ref<RectTransform> _textRectTransform;  // null while there is no label
};

/// A sprite behind a label in the world, both standing on their parent's origin. Bind a sizer's
/// `OnChangeSizeEvent` to `OnChangeSize`.
class BgAutoResizeFollowRichText : public Component {
public:
    static void Describe(Fields<BgAutoResizeFollowRichText>& fields);

    void OnChangeSize(Vec2 size);

private:
    Ref<SpriteRenderer> _sprBg;
    Ref<RectTransform> _rTransText;
    Vec2 _padding{0.2f, 0};
};
