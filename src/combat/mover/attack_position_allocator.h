// Hands out places on the outline of a rectangle around the main building, so that its attackers do
// not crowd onto one point.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace TD {

class Unit;

class AttackPositionAllocator : public Component {
public:
    static constexpr int kNoPosition = -1;

    static void Describe(Fields<AttackPositionAllocator>& fields);

    /// That of the loaded scene, or null.
    static Ref<AttackPositionAllocator> Instance();

    /// Lays the slots out anew, all free, clockwise from the top left. Sides that hold two or more
    /// span from corner to corner, so neighbouring sides then both have a slot on their corner.
    void GeneratePositions();
    /// Takes the lowest free slot; `kNoPosition` when all are taken.
    int AllocatePosition();
    /// The centre for an index that is not a slot.
    Vec3 GetPosition(int index) const;
    void ReleasePosition(int index);

    /// Sides are 0 to 3: top, right, bottom, left.
    Vec3 CalculatePositionOnRectangle(Vec3 center, int side, int index, int totalPositions) const;

    void OnMainBuildingAttacked() {}

    /// Shows the rectangle, its centre and the slots: red when taken, green when free, and cyan where
    /// they will be before they are laid out.
    void DrawDebugLines() const;

private:
    struct Slot {
        Vec3 position;
        bool occupied = false;
    };

    void OnCreate() override;
    void OnLateUpdate(float dt) override;

    bool IsSlot(int index) const { return index >= 0 && index < std::ssize(_slots); }
    std::vector<Slot> LayOut() const;

    Ref<Transform> _centerPoint;
    int _positionCount = 8;
    float _width = 2;
    float _height = 1.5f;
    Ref<Unit> _mainBuilding;
    std::vector<Slot> _slots;
};

}  // namespace TD
