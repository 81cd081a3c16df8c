// Changes the scene behind a loading overlay, which stays until the new scene says that it is ready.
//
//     Reset -> (the overlay fades in) -> Unload -> Loading -> Loaded -> (`Finish`) -> Finished
//
// No step times out. An exception, such as that of a missing scene, ends the change and leaves the overlay
// up.
#pragma once

#include <any>
#include <functional>

#include "engine/task/task.h"
#include "foundation/singleton/singleton.h"

class TamselOverlayLoading;

NAMED_ENUM(LoadState, None, Reset, Unload, Loading, Loaded, Finished);

/// Keeps its own object and the overlay's canvas across scenes, so give the overlay a canvas of its own.
class TamselSceneManager : public ManualSingletonMono<TamselSceneManager> {
public:
    using EventCallback = Event<std::string, LoadState>;

    static void Describe(Fields<TamselSceneManager>& fields);

    /// Returns at once. Refused, with a warning, while another change runs; `cb` may ask for the next.
    void ChangeScene(std::string scene, std::any p = {}, std::function<void()> cb = {});
    /// To the previous scene, if there is one, with the parameter it had.
    void Back();

    // For the scene that is being loaded.
    void Finish() { _sceneDataLoaded = true; }
    void SetLoadingDataProcess(int percent);
    void SetLoadingDataProcess(float value);

    const std::any& Param() const { return _currentParam; }
    void SetParam(std::any param) { _currentParam = std::move(param); }
    /// Empty until a change has loaded one, or it is set.
    const std::string& CurrentScene() const { return _currentScene; }
    void SetCurrentScene(std::string scene) { _currentScene = std::move(scene); }
    const std::string& PrevScene() const { return _prevScene; }
    Ref<TamselOverlayLoading> OverlayLoading() const { return _overlayLoading; }
    /// Real seconds since the last change finished; 0 before the first and during one.
    float FinishLoadingSceneTime() const;

    /// With the scene that is being loaded.
    EventCallback OnChangeSceneEvent;

protected:
    void OnCreate() override;

    virtual void LoadLevel(const std::string& scene);
    virtual float GetAsyncProgress(const std::string& name) const;
    virtual Task<> Process(std::string nextScene, std::function<void()> finishCb);

private:
    Task<> RunSteps(std::string nextScene);
    void KeepOverlay();
    void ChangeToBoundScene(std::string scene) { ChangeScene(std::move(scene)); }

    Ref<TamselOverlayLoading> _overlayLoading;
    float _loadScenePercent = 0.1f;  // the share of the bar that the load itself fills
    std::string _prevScene;
    std::any _prevParam;
    std::string _currentScene;
    std::any _currentParam;
    bool _sceneDataLoaded = false;
    bool _sceneLoaded = false;
    bool _isChanging = false;
    double _finishLoadTime = 0;
    std::optional<Task<>> _asyncOperation;
};
