// The running game: its world, its systems and the order of a frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

class World;

/// Where in a frame a system runs. The order of a whole frame is that of `Runtime::Step`.
enum class Phase { Input, Tweens, Animation, Triggers, Layout, Draw, Save, SceneSwap, Never };

/// An engine service, made on first use by `Runtime::Use` and kept until the runtime ends, which
/// is after all scene objects have. It names its phase in `static constexpr Phase kPhase`.
class System : public Object {
public:
    virtual void Run() {}
};

class Runtime {
public:
    struct Options {
        /// Searched in order.
        std::vector<std::string> assetFolders;
        std::string saveFolder;
    };

    /// There is one at a time.
    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    /// Announces the quit, destroys every object and runs the save phase a last time.
    ~Runtime();

    static Runtime& Get();

    template <class T>
    static T& Use() {
        static ObjectHandle handle;
        if (!handle.Resolve()) [[unlikely]]
            handle = Get().Adopt(T::kPhase, std::make_unique<T>());
        return static_cast<T&>(*handle.Resolve());
    }

    /// Runs one frame that follows the last by `realSeconds`.
    void Step(float realSeconds);

    /// Asks whoever steps the frames to stop.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    const std::string& SaveFolder() const { return _options.saveFolder; }

private:
    struct Entry {
        Phase phase;
        std::unique_ptr<System> system;
    };

    ObjectHandle Adopt(Phase phase, std::unique_ptr<System> system);
    void RunPhase(Phase phase);
    void RunFixedSteps();

    Options _options;
    std::unique_ptr<World> _world;
    std::vector<Entry> _systems;
    float _unspentFixedTime = 0;
    int _targetFrameRate = 60;
    bool _quitRequested = false;
};
