/*
 * Places children in lines and grids and fits objects to their content. `CanvasSystem` calls
 * `Apply` on the rules, pass after pass, until none reports a change or its passes run out. A
 * group measures its children at their present sizes, lets `Arrange` turn those into slots, and
 * writes to the children only if the slots differ from the last ones it placed. A fitter's new
 * size thus reaches the group around it by the next pass.
 */
#include "engine/canvas/layout.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/text/label.h"

namespace {

constexpr Vec2 kUpperLeft{0, 1};
/// Lengths that differ by less are the same; rounding must not keep a layout restless or drop a column.
constexpr float kTolerance = 0.01f;

// Looks at the child's own switch, not its parents'. An `IgnoreLayout` that is disabled does not
// keep the child out.
bool TakesPart(Transform& child) {
    if (!child.AsRect() || !child.GetObject().IsActive()) return false;
    return std::ranges::none_of(child.GetObject().Components(), [](const auto& component) {
        return &component->Type() == &ComponentType::Of<IgnoreLayout>() && component->IsEnabled();
    });
}

}  // namespace

// Called from within a layout pass this returns at once, as `Run` does not nest.
void UpdateLayoutNow() {
    CanvasSystem::Get().Run();
}

void LayoutRule::OnEnable() {
    // `Run` drops rules that are no longer live, so a rule has to be listed again each time it is
    // enabled.
    CanvasSystem::Get().Add(*this);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Base<Component>();
    fields.Optional("Alignment", &LayoutGroup::_alignment);
    fields.Optional("Padding", &LayoutGroup::_padding);
}

void LayoutGroup::OnEnable() {
    LayoutRule::OnEnable();
    // With no remembered slots, the next pass places the children again even if nothing has
    // changed.
    _placed.clear();
}

Vec2 LayoutGroup::Lean() const {
    const Vec2 share = ShareOf(_alignment);
    // A share of (0, 1), the upper left, becomes (0, 0), to suit slots whose y points down.
    return {share.x, 1 - share.y};
}

Vec2 LayoutGroup::Room() const {
    return GetObject().GetRect().Size() - 2.f * _padding;
}

Vec2 LayoutGroup::Measure() const {
    _wanted.clear();
    for (Transform* child : GetTransform().Children()) {
        if (TakesPart(*child))
            _wanted.push_back({child->AsRect(), Rect::Between(Vec2(0), child->AsRect()->Size())});
    }
    // `Arrange` must not get an empty list: a line would count -1 gaps, and a grid would clamp
    // with an upper bound below the lower one, which is undefined.
    return _wanted.empty() ? Vec2(0) : Arrange(_wanted, Room());
}

Vec2 LayoutGroup::PreferredSize() const {
    return Measure() + 2.f * _padding;
}

bool LayoutGroup::Apply() {
    Measure();
    // Compares with the slots last placed, not with where the children are, so a child moved since
    // then is left there. A changed size does show, unless `Arrange` overrides it.
    if (_wanted == _placed) return false;
    _placed = _wanted;
    for (const auto& [child, rect] : _placed) {
        const Vec2 corner = rect.Min() + _padding;
        child->SetAnchorMin(kUpperLeft);
        child->SetAnchorMax(kUpperLeft);
        // With both anchors on one point, the size delta is the size itself.
        child->SetSizeDelta(rect.Size());
        // For a corner at (10, 5), a size of 100 by 40 and a centred pivot this is (10, -5) + (50,
        // -20) = (60, -25).
        child->SetAnchoredPosition(Vec2(corner.x, -corner.y) + (child->Pivot() - kUpperLeft) * rect.Size());
    }
    return true;
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Base<LayoutGroup>();
    fields.Optional("Spacing", &LineLayout::_spacing);
    fields.Optional("Stretch", &LineLayout::_stretches);
    fields.Optional("Divide", &LineLayout::_divides);
}

// Children of 50, 50 and 50 with a spacing of 10 take 170. Centred in a room of 300 they start at
// 65, 125 and 185. Dividing or stretching makes the amount taken equal to the room, so a
// `ContentFitter` on the group gets the present size back in that direction.
Vec2 LineLayout::Arrange(std::vector<Slot>& slots, Vec2 room) const {
    const int along = _axis, across = 1 - _axis;
    const float count = static_cast<float>(slots.size());
    const float gaps = _spacing * (count - 1);
    const auto sizeOf = [&](const Slot& slot) {
        Vec2 size = slot.rect.Size();
        if (_divides) size[along] = (room[along] - gaps) / count;
        if (_stretches) size[across] = room[across];
        return size;
    };

    Vec2 taken{0};
    taken[along] = gaps;
    for (const Slot& slot : slots) {
        taken[along] += sizeOf(slot)[along];
        taken[across] = std::max(taken[across], sizeOf(slot)[across]);
    }

    Vec2 corner = (room - taken) * Lean();
    for (Slot& slot : slots) {
        // Read before the slot is overwritten, because `sizeOf` starts from the size still in it.
        const Vec2 size = sizeOf(slot);
        corner[across] = (room[across] - size[across]) * Lean()[across];
        slot.rect = {corner.x, corner.y, size.x, size.y};
        corner[along] += size[along] + _spacing;
    }
    return taken;
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Base<LayoutGroup>();
    fields.Optional("Cell", &GridLayout::_cell);
    fields.Optional("Spacing", &GridLayout::_spacing);
    fields.Optional("Columns", &GridLayout::_columns);
}

Vec2 GridLayout::Arrange(std::vector<Slot>& slots, Vec2 room) const {
    const Vec2 pitch = _cell + _spacing;
    const int count = static_cast<int>(slots.size());
    // The last column needs no spacing after it, hence the extra one: a room of 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110, three columns.
    const int fitting = TruncateToInt((room.x + _spacing.x + kTolerance) / pitch.x);
    // At least one column, even if a cell is wider than the room, and no more than there are
    // cells, so that a short single row is aligned by its real width.
    const int columns = std::clamp(_columns > 0 ? _columns : fitting, 1, count);
    // Rows are rounded up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    const Vec2 taken = Vec2(columns, (count + columns - 1) / columns) * pitch - _spacing;
    const Vec2 start = (room - taken) * Lean();
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = start + Vec2(i % columns, i / columns) * pitch;
        slots[i].rect = {corner.x, corner.y, _cell.x, _cell.y};
    }
    return taken;
}

void ContentFitter::Describe(Fields<ContentFitter>& fields) {
    fields.Base<Component>();
    fields.Optional("Width", &ContentFitter::_fitsWidth);
    fields.Optional("Height", &ContentFitter::_fitsHeight);
}

bool ContentFitter::Apply() {
    RectTransform& rect = GetObject().GetRect();
    const Vec2 size = rect.Size();
    Vec2 wanted = size;
    if (const Ref<LayoutGroup> group = GetComponent<LayoutGroup>()) {
        // A group that is not live leaves the size alone, and a label beside it is not asked.
        if (group->IsLive()) wanted = group->PreferredSize();
    } else if (const Ref<Label> label = GetComponent<Label>()) {
        // When only the height is fitted, the text is measured at the present width.
        wanted = label->PreferredSize(_fitsWidth ? TextLayout::kUnlimited : size.x);
    }
    wanted = {_fitsWidth ? wanted.x : size.x, _fitsHeight ? wanted.y : size.y};
    if (glm::distance(wanted, size) < kTolerance) return false;
    rect.SetSize(wanted);
    return true;
}
