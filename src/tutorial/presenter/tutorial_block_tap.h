// Swallows all touches for a while.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/task/task.h"

class Image;

class TutorialBlockTap : public Component {
public:
    NAMED_MEMBER_ENUM(State, Shown, Hidden);

    static void Describe(Fields<TutorialBlockTap>& fields);

    /// Blocks for the whole seconds of `duration`. Does nothing while it is blocking.
    Task<> Show(float duration);
    void Hide();

private:
    void OnCreate() override { Hide(); }

    Ref<Image> _imgBlockTap;
    State _state = State::Hidden;
};
