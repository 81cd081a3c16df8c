// Loads one scene at a time: "scenes/<name>.json", a template that takes the place of every object
// that is not kept across scenes.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/task/task.h"

class Scenes : public System {
public:
    static constexpr Phase kPhase = Phase::SceneSwap;

    static Scenes& Get() { return Runtime::Use<Scenes>(); }

    /// Swaps at the end of the frame; of several requests in one frame the last wins and the others
    /// are cancelled. A scene that cannot be read fails the task and leaves the current one as it is.
    Task<> Load(std::string name);

    bool IsLoading() const { return _loading; }
    /// Of the latest load, from 0 to 1.
    float Progress() const { return IsLoading() ? 0 : 1; }
    /// Empty before the first scene.
    const std::string& CurrentName() const { return _current; }

    /// With the scene's name, after its `OnCreate` hooks and before its `OnStart` hooks.
    Event<std::string> OnLoaded;

private:
    void Run() override;

    std::string _current;
    bool _loading = false;
    TaskSource<> _swap;
};
