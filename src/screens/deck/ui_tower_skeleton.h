// A tower and its weapon, idling on a canvas.
#pragma once

#include <string>

#include "engine/core/scene_object.h"

class SkeletonGraphic;

class UITowerSkeleton : public Component {
public:
    static void Describe(Fields<UITowerSkeleton>& fields);

    void Setup();

private:
    Ref<SkeletonGraphic> _towerSkeleton;
    Ref<SkeletonGraphic> _weaponSkeleton;
    std::string _animationName = "lv1idle";
};
