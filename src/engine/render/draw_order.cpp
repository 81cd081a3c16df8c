#include "engine/render/draw_order.h"

#include <algorithm>
#include <bit>

#include "engine/render/prefetch.h"

namespace {

constexpr int kGroupShift = 40;
constexpr int kLayerShift = 32;
constexpr uint32_t kSignBit = 1u << 31;

/// A number that grows as `y` falls.
uint32_t Lowness(float y) {
    const auto bits = std::bit_cast<uint32_t>(y + 0.0f);  // the sum turns -0 into 0
    return bits & kSignBit ? bits : ~bits & ~kSignBit;
}

}  // namespace

template <class T>
void DrawOrder::DropLapsed(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](Ref<T> ref) {
        T* item = ref.Get();
        if (item) item->_isListed = item->IsLive();
        return !item || !item->_isListed;
    });
}

DrawOrder::Entry DrawOrder::EntryFor(const Sortable& item, GroupNumber group) {
    const uint64_t layer = static_cast<uint8_t>(item._sortingLayer) ^ 0x80u;
    const uint64_t order = static_cast<uint32_t>(item._sortingOrder) ^ kSignBit;
    const uint64_t lowness = group == 0 ? Lowness(item.GetTransform().Position().y) : 0;
    return {uint64_t{group} << kGroupShift | layer << kLayerShift | order, lowness << 32 | item._birthRank,
            nullptr, 0};
}

DrawOrder::Mark& DrawOrder::MarkOf(const Transform& transform) {
    const uint32_t slot = transform.GetHandle().slot;
    if (slot >= _marks.size()) _marks.resize(slot + 1);
    return _marks[slot];
}

// Groups are few and small, drawables many: rather than have every drawable look for a group above it,
// each group marks what stands under it, down to where an inner group takes over. A drawable then reads
// one mark.
void DrawOrder::MarkGroups() {
    // Marks of an earlier pass would pass for this one's once the count wraps.
    if (++_pass == 0) {
        _marks.clear();
        _pass = 1;
    }
    for (GroupNumber number = 1; number <= _groups.size(); ++number) {
        MarkOf(_groups[number - 1]->GetTransform()) = {_pass, number, true};
    }
    for (GroupNumber number = 1; number <= _groups.size(); ++number) {
        _toMark.assign(1, &_groups[number - 1]->GetTransform());
        while (!_toMark.empty()) {
            const Transform* transform = _toMark.back();
            _toMark.pop_back();
            for (const Transform* child : transform->Children()) {
                Mark& mark = MarkOf(*child);
                if (mark.pass == _pass && mark.isGroup) continue;
                mark = {_pass, number, false};
                _toMark.push_back(child);
            }
        }
    }
}

DrawOrder::GroupNumber DrawOrder::GroupAround(const Transform* transform) const {
    if (!transform) return 0;
    const uint32_t slot = transform->GetHandle().slot;
    return slot < _marks.size() && _marks[slot].pass == _pass ? _marks[slot].group : 0;
}

// Drops what has lapsed, and lists the rest. The drawables, their transforms and even their places in the
// object table lie scattered in memory. A first pass that does nothing but look them up keeps many loads
// in flight; the second asks for each drawable, its transform and its mark a few steps ahead.
void DrawOrder::ListDrawables() {
    const size_t count = _drawables.size();
    _found.resize(count);
    for (size_t i = 0; i < count; ++i) _found[i] = _drawables[i].Get();
    const auto ahead = [&](size_t steps, size_t i) -> const Drawable* {
        return i + steps * kPrefetchDistance < count ? _found[i + steps * kPrefetchDistance] : nullptr;
    };
    size_t kept = 0;
    size_t keptSorted = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i == _sortedCount) keptSorted = kept;
        Prefetch(ahead(3, i));
        if (const Drawable* next = ahead(2, i)) Prefetch(&next->GetTransform());
        if (const Drawable* next = ahead(1, i)) {
            const uint32_t slot = next->GetTransform().GetHandle().slot;
            if (slot < _marks.size()) Prefetch(&_marks[slot]);
        }
        Drawable* drawable = _found[i];
        if (drawable) drawable->_isListed = drawable->IsLive();
        if (!drawable || !drawable->_isListed) continue;
        Entry& entry = _entries.emplace_back(EntryFor(*drawable, GroupAround(&drawable->GetTransform())));
        entry.drawable = drawable;
        entry.item = static_cast<uint32_t>(kept);
        _drawables[kept++] = _drawables[i];
    }
    _drawables.resize(kept);
    _sortedCount = _sortedCount < count ? keptSorted : kept;
}

bool DrawOrder::InOrder(const Entry& a, const Entry& b) {
    return a.place != b.place ? a.place < b.place : a.tieBreak < b.tieBreak;
}

bool DrawOrder::SortByInsertion(std::span<Entry> entries, size_t budget) {
    for (size_t i = 1; i < entries.size(); ++i) {
        if (!InOrder(entries[i], entries[i - 1])) continue;
        const Entry moving = entries[i];
        size_t to = i;
        for (; to > 0 && InOrder(moving, entries[to - 1]) && budget > 0; --to, --budget) {
            entries[to] = entries[to - 1];
        }
        entries[to] = moving;
        if (budget == 0) return false;
    }
    return true;
}

// The drawables are listed in the order of the last frame, which moved only a little since, and are
// followed by the few that are new and by the groups. The two parts are sorted each its own way and
// merged; the drawables are then kept in their new order for the next frame.
void DrawOrder::SortEntries() {
    constexpr size_t kMovesPerEntry = 4;
    const auto old = std::span(_entries).first(_sortedCount);
    if (!SortByInsertion(old, kMovesPerEntry * old.size())) std::ranges::sort(old, InOrder);
    const auto added = std::span(_entries).subspan(_sortedCount);
    std::ranges::sort(added, InOrder);
    _merged.resize(_entries.size());
    std::ranges::merge(old, added, _merged.begin(), InOrder);
    std::swap(_entries, _merged);

    _resorted.clear();
    for (const Entry& entry : _entries) {
        if (entry.drawable) _resorted.push_back(_drawables[entry.item]);
    }
    std::swap(_drawables, _resorted);
    _sortedCount = _drawables.size();
}

// One sort orders all groups at once: it leaves the members of each side by side, to be spliced in
// where the group itself stands.
std::span<Drawable* const> DrawOrder::Sort() {
    DropLapsed(_groups);
    MarkGroups();

    _entries.clear();
    ListDrawables();
    for (GroupNumber number = 1; number <= _groups.size(); ++number) {
        const SortingGroup& group = *_groups[number - 1];
        _entries.emplace_back(EntryFor(group, GroupAround(group.GetTransform().Parent().Get()))).item =
            number;
    }
    SortEntries();

    _firstEntryOf.assign(_groups.size() + 1, _entries.size());
    for (size_t i = _entries.size(); i-- > 0;) _firstEntryOf[_entries[i].place >> kGroupShift] = i;
    _sorted.clear();
    Unfold(0);
    return _sorted;
}

void DrawOrder::Unfold(GroupNumber group) {
    for (const Entry& entry : std::span(_entries).subspan(_firstEntryOf[group])) {
        if (entry.place >> kGroupShift != group) return;
        if (entry.drawable) {
            _sorted.push_back(entry.drawable);
        } else {
            Unfold(entry.item);
        }
    }
}
