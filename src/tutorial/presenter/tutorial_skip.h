// The button that offers to skip the running step.
#pragma once

#include "engine/canvas/alignment.h"
#include "engine/core/scene_object.h"
#include "engine/task/task.h"

class TutorialSkip : public Component {
public:
    static void Describe(Fields<TutorialSkip>& fields);

    /// `anchorPosition` is measured from the corner `alignment` of the parent. `Hide` does not call off
    /// a show that is still in its delay.
    Task<> Show(Alignment alignment, Vec2 anchorPosition, int milisecondDelay, bool inactiveAfterClick);
    void Hide() { GetObject().SetActive(false); }

    void OnButtonClick();

private:
    Ref<RectTransform> _rTrans;
    bool _inactiveAfterClick = true;
};
