/*
 * Spreads places to attack from around the edge of a rectangle and lends them out by index.
 * Creation publishes the shared instance and lays out the slots; afterwards a caller allocates an
 * index, asks for its position and releases it when done. Positions are worked out once from the
 * centre point, so they do not follow it until they are generated again.
 */
#include "combat/mover/attack_position_allocator.h"

#include <algorithm>

#include "combat/unit/unit.h"
#include "engine/render/debug_lines.h"

namespace TD {

namespace {

// The sides run clockwise from the top, and this order decides which of them get a spare slot
// first. `kSideCount` has to stay last to be the number of sides.
enum Side { kTop, kRight, kBottom, kLeft, kSideCount };

constexpr Color kOutlineColor{1, 1, 0};
constexpr Color kTakenColor{1, 0, 0};
constexpr Color kFreeColor{0, 1, 0};
constexpr Color kPreviewColor{0, 1, 1};
constexpr float kSlotMarkRadius = 0.1f;
constexpr float kCenterMarkRadius = 0.15f;

// Set on creation; an allocator created later takes the place of the earlier one.
Ref<AttackPositionAllocator> instance;

}  // namespace

void AttackPositionAllocator::Describe(Fields<AttackPositionAllocator>& fields) {
    fields.Required("_centerPoint", &AttackPositionAllocator::_centerPoint);
    fields.Optional("_positionCount", &AttackPositionAllocator::_positionCount);
    fields.Optional("_width", &AttackPositionAllocator::_width);
    fields.Optional("_height", &AttackPositionAllocator::_height);
    fields.Optional("_mainBuilding", &AttackPositionAllocator::_mainBuilding);
}

Ref<AttackPositionAllocator> AttackPositionAllocator::Instance() {
    return instance;
}

void AttackPositionAllocator::GeneratePositions() {
    // Replaces the whole list, so all slots become free and an index lent earlier now refers to
    // the new layout.
    _slots = LayOut();
}

int AttackPositionAllocator::AllocatePosition() {
    // Takes the lowest free index, so places fill from the left end of the top side onwards, and a
    // released slot is reused before later ones.
    const auto slot = std::ranges::find(_slots, false, &Slot::occupied);
    if (slot == _slots.end()) return kNoPosition;
    slot->occupied = true;
    return static_cast<int>(slot - _slots.begin());
}

Vec3 AttackPositionAllocator::GetPosition(int index) const {
    // An index that is not a slot gives the centre point where it is now.
    return IsSlot(index) ? _slots[index].position : _centerPoint->Position();
}

void AttackPositionAllocator::ReleasePosition(int index) {
    // Who holds the slot is not checked, so an index must not be released again after it has been
    // lent to someone else.
    if (IsSlot(index)) _slots[index].occupied = false;
}

Vec3 AttackPositionAllocator::CalculatePositionOnRectangle(Vec3 center, int side, int index,
                                                           int totalPositions) const {
    // A lone slot sits in the middle of its side, which also avoids a division by zero. Otherwise
    // the slots reach from corner to corner: three on a top side of width 4 lie at -2, 0 and 2
    // from the centre.
    const float t = totalPositions < 2 ? 0.5f : Clamp01(static_cast<float>(index) / (totalPositions - 1));
    const float halfWidth = _width / 2;
    const float halfHeight = _height / 2;
    switch (side) {
        case kTop: return {center.x - halfWidth + _width * t, center.y + halfHeight, center.z};
        case kRight: return {center.x + halfWidth, center.y + halfHeight - _height * t, center.z};
        case kBottom: return {center.x + halfWidth - _width * t, center.y - halfHeight, center.z};
        case kLeft: return {center.x - halfWidth, center.y - halfHeight + _height * t, center.z};
        default: return center;
    }
}

void AttackPositionAllocator::DrawDebugLines() const {
    const Vec2 center = _centerPoint->Position();
    const Vec2 half = Vec2(_width, _height) / 2.f;
    DebugLines::Rectangle(Rect::Between(center - half, center + half), kOutlineColor);
    for (const Slot& slot : _slots)
        DebugLines::Circle(slot.position, kSlotMarkRadius, slot.occupied ? kTakenColor : kFreeColor);
    if (_slots.empty()) {
        // This layout is only drawn and not stored, so drawing never creates slots that could be
        // allocated.
        for (const Slot& slot : LayOut()) DebugLines::Circle(slot.position, kSlotMarkRadius, kPreviewColor);
    }
    DebugLines::Circle(center, kCenterMarkRadius, kWhite);
}

void AttackPositionAllocator::OnCreate() {
    instance = this;
    GeneratePositions();
    if (_mainBuilding)
        _mainBuilding->OnTakeDamage.Add(this, &AttackPositionAllocator::OnMainBuildingAttacked);
}

void AttackPositionAllocator::OnLateUpdate(float /*dt*/) {
    if (DebugLines::IsOn()) DrawDebugLines();
}

std::vector<AttackPositionAllocator::Slot> AttackPositionAllocator::LayOut() const {
    const Vec3 center = _centerPoint->Position();
    std::vector<Slot> slots;
    for (int side = 0; side < kSideCount; ++side) {
        // The remainder goes one by one to the first sides: 10 positions become 3, 3, 2 and 2, and
        // with 3 positions the left side stays empty.
        const int count = _positionCount / kSideCount + (side < _positionCount % kSideCount ? 1 : 0);
        for (int i = 0; i < count; ++i)
            slots.push_back({CalculatePositionOnRectangle(center, side, i, count)});
    }
    return slots;
}

}  // namespace TD
