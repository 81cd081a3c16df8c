/*
 * Puts the skeleton's fields after those of `Graphic`.
 */
#include "engine/skeleton/skeleton_graphic.h"

void SkeletonGraphic::Describe(Fields<SkeletonGraphic>& fields) {
    fields.Base<Graphic>();
    DescribeSkeleton(fields);
}
