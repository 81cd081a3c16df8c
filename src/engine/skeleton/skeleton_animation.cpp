/*
 * Makes a skeleton a renderer in the world: its fields join those of `Sortable`, and switching it
 * on starts its animation.
 */
#include "engine/skeleton/skeleton_animation.h"

void SkeletonAnimation::Describe(Fields<SkeletonAnimation>& fields) {
    fields.Base<Sortable>();
    DescribeSkeleton(fields);
}

Vec3 SkeletonAnimation::BoneWorldPosition(BoneIndex bone) const {
    return GetTransform().LocalToWorld().Point({BonePosition(bone), 0});
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    AnimateWhileLive(*this);
}
