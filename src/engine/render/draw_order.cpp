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

// Every part of a unit would walk up through the same bones; each pass notes what it has found on the way,
// so that the next walk stops there.
DrawOrder::GroupNumber DrawOrder::GroupAround(const Transform* transform) {
    if (_groups.empty()) return 0;
    GroupNumber group = 0;
    _walked.clear();
    for (; transform; transform = transform->ParentInTree()) {
        const uint32_t slot = transform->GetHandle().slot;
        if (slot < _groupAtSlot.size() && _groupAtSlot[slot].pass == _pass) {
            group = _groupAtSlot[slot].group;
            break;
        }
        _walked.push_back(slot);
    }
    for (const uint32_t slot : _walked) {
        if (slot >= _groupAtSlot.size()) _groupAtSlot.resize(slot + 1);
        _groupAtSlot[slot] = {_pass, group};
    }
    return group;
}

// Drops what has lapsed, and lists the rest. The drawables and their transforms lie scattered in memory, so
// each is asked for a few steps ahead.
void DrawOrder::ListDrawables() {
    const size_t count = _drawables.size();
    const auto ahead = [&](size_t steps, size_t i) -> const Drawable* {
        return i + steps * kPrefetchDistance < count ? _drawables[i + steps * kPrefetchDistance].Get()
                                                     : nullptr;
    };
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Prefetch(ahead(3, i));
        if (const Drawable* next = ahead(2, i)) Prefetch(&next->GetTransform());
        if (const Drawable* next = ahead(1, i)) PrefetchWalk(next->GetTransform());
        const Ref<Drawable> ref = _drawables[i];
        Drawable* drawable = ref.Get();
        if (drawable) drawable->_isListed = drawable->IsLive();
        if (!drawable || !drawable->_isListed) continue;
        _drawables[kept++] = ref;
        _entries.emplace_back(EntryFor(*drawable, GroupAround(&drawable->GetTransform()))).drawable =
            drawable;
    }
    _drawables.resize(kept);
}

void DrawOrder::PrefetchWalk(const Transform& transform) const {
    const uint32_t slot = transform.GetHandle().slot;
    if (slot < _groupAtSlot.size()) Prefetch(&_groupAtSlot[slot]);
    Prefetch(transform.ParentInTree());
}

// One sort orders all groups at once: it leaves the members of each side by side, to be spliced in
// where the group itself stands.
std::span<Drawable* const> DrawOrder::Sort() {
    DropLapsed(_groups);

    // Finds of an earlier pass would pass for this one's once the count wraps.
    if (++_pass == 0) {
        _groupAtSlot.clear();
        _pass = 1;
    }
    for (GroupNumber number = 1; number <= _groups.size(); ++number) {
        const uint32_t slot = _groups[number - 1]->GetTransform().GetHandle().slot;
        if (slot >= _groupAtSlot.size()) _groupAtSlot.resize(slot + 1);
        _groupAtSlot[slot] = {_pass, number};
    }

    _entries.clear();
    for (GroupNumber number = 1; number <= _groups.size(); ++number) {
        const SortingGroup& group = *_groups[number - 1];
        _entries.emplace_back(EntryFor(group, GroupAround(group.GetTransform().Parent().Get()))).opens =
            number;
    }
    ListDrawables();
    std::ranges::sort(_entries, [](const Entry& a, const Entry& b) {
        return a.place != b.place ? a.place < b.place : a.tieBreak < b.tieBreak;
    });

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
            Unfold(entry.opens);
        }
    }
}
