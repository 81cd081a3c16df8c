// Components that place and size interface objects: rows, columns, grids, and fitting to content.
//
// They act once a frame, after `OnLateUpdate`, until nothing moves any more. A group places its children
// only when it is switched on or their places have changed, so a tween may move them in between.
#pragma once

#include <vector>

#include "engine/canvas/alignment.h"
#include "engine/core/rect_transform.h"

/// Brings every layout up to date at once, for code that must measure the result.
void UpdateLayoutNow();

class LayoutRule : public Component {
public:
    /// For the layout pass. True when it has changed anything.
    virtual bool Apply() = 0;

protected:
    /// An override must call this.
    void OnEnable() override;
};

/// Places the active children in their order. It sets their anchors to its upper left corner.
class LayoutGroup : public LayoutRule {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    /// Where the children go when there is room to spare.
    Alignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(Alignment alignment) { _alignment = alignment; }

    /// What the children and the padding take.
    Vec2 PreferredSize() const;

    bool Apply() final;

protected:
    struct Slot {
        Ref<RectTransform> child;
        Rect rect;  // from the upper left of the room, with y pointing down

        bool operator==(const Slot&) const = default;
    };

    /// Gets each slot at its child's size, moves and sizes it, and returns what they all take.
    virtual Vec2 Arrange(std::vector<Slot>& slots, Vec2 room) const = 0;
    /// The alignment with y pointing down.
    Vec2 Lean() const;

private:
    void OnEnable() override;
    Vec2 Room() const;
    /// Fills `_wanted` and returns what it takes.
    Vec2 Measure() const;

    Alignment _alignment = Alignment::MiddleCenter;
    Vec2 _padding{};  // at the left and right, and at the top and bottom
    std::vector<Slot> _placed;
    mutable std::vector<Slot> _wanted;  // kept for its memory
};

/// What a row and a column share.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    Vec2 Arrange(std::vector<Slot>& slots, Vec2 room) const override;

    int _axis;
    float _spacing = 0;
    bool _stretches = false;  // children fill the group across the line
    bool _divides = false;    // children share the line's length equally
};

/// From left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells in rows from the upper left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

private:
    Vec2 Arrange(std::vector<Slot>& slots, Vec2 room) const override;

    Vec2 _cell{100};
    Vec2 _spacing{};
    int _columns = 0;  // 0 for as many as fit
};

/// Keeps its object out of its parent's layout group.
class IgnoreLayout : public Component {};

/// Sizes its object, about the pivot, to what the layout group or label on it asks for.
class ContentFitter : public LayoutRule {
public:
    static void Describe(Fields<ContentFitter>& fields);

    bool Apply() override;

private:
    bool _fitsWidth = false;
    bool _fitsHeight = false;
};
