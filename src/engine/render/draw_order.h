// Knows every live drawable and puts them in the order that renderer.h describes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

class DrawOrder {
public:
    /// Either stays listed for as long as it is live. Adding it again does nothing.
    void Add(Drawable& drawable) { Enlist(_drawables, drawable); }
    void Add(SortingGroup& group) { Enlist(_groups, group); }

    /// From back to front. Good until the scene changes.
    std::span<Drawable* const> Sort();

private:
    /// Groups are numbered from 1; number 0 is the top level.
    using GroupNumber = uint32_t;

    struct Entry {
        uint64_t place;     // enclosing group, layer, order
        uint64_t tieBreak;  // y, birth
        Drawable* drawable;
        uint32_t item;  // for a drawable its place in `_drawables`; for a group, in place of one, its number
    };

    /// The group that a transform stands in, marked by one pass of `Sort`.
    struct Mark {
        uint32_t pass = 0;
        GroupNumber group = 0;
        bool isGroup = false;  // it is that group's own
    };

    template <class T>
    static void Enlist(std::vector<Ref<T>>& list, T& item) {
        if (!item._isListed) list.emplace_back(item);
        item._isListed = true;
    }

    template <class T>
    static void DropLapsed(std::vector<Ref<T>>& list);

    static Entry EntryFor(const Sortable& item, GroupNumber group);
    static bool InOrder(const Entry& a, const Entry& b);
    /// Moves each entry back to where it belongs, which costs little when they are nearly in order. Gives
    /// up, leaving them shuffled, once that takes more than `budget` moves.
    static bool SortByInsertion(std::span<Entry> entries, size_t budget);
    void MarkGroups();
    Mark& MarkOf(const Transform& transform);
    GroupNumber GroupAround(const Transform* transform) const;
    void ListDrawables();
    void SortEntries();
    void Unfold(GroupNumber group);

    std::vector<Ref<Drawable>> _drawables;  // in the order of the last sort, then those listed since
    size_t _sortedCount = 0;
    std::vector<Ref<SortingGroup>> _groups;

    // Only used within `Sort`, and kept for their memory.
    uint32_t _pass = 0;
    std::vector<Mark> _marks;  // by the slot of a transform
    std::vector<const Transform*> _toMark;
    std::vector<Drawable*> _found;  // by place in `_drawables`; null once destroyed
    std::vector<Entry> _entries;
    std::vector<Entry> _merged;
    std::vector<Ref<Drawable>> _resorted;
    std::vector<size_t> _firstEntryOf;
    std::vector<Drawable*> _sorted;
};
