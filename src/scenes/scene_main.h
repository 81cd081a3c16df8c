// The entry script of the home scene: the game's first scene, and the one every battle returns to.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/task/task.h"

class UIGlobalAnimationSetting;

class SceneMain : public Component {
public:
    static void Describe(Fields<SceneMain>& fields);

    /// A developer's shortcut: grants gold, equipment and tower material two seconds from now.
    Task<> CheatTestReward();

private:
    void OnCreate() override;
    void OnStart() override { Open(); }

    /// The tables and the save are loaded on the first visit only.
    Task<> Open();

    Ref<UIGlobalAnimationSetting> _hudPreset;
};
