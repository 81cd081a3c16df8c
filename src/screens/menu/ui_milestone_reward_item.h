// The label of a milestone: its chapter and its days.
#pragma once

#include "engine/core/scene_object.h"

class Label;
struct ConfigMilestoneRewardRecord;

class UIMilestoneRewardItem : public Component {
public:
    static void Describe(Fields<UIMilestoneRewardItem>& fields);

    /// Hides itself for null.
    void Setup(const ConfigMilestoneRewardRecord* record);

private:
    Ref<Label> _txtChapter;
    Ref<Label> _txtDay;
};
