/*
 * Runs a scene change as one coroutine and refuses a second while it is under way. `ChangeScene`
 * shifts the current scene and parameter into the previous ones and starts `Process`, which holds
 * `_isChanging` for as long as `RunSteps` takes. `RunSteps` announces the states, drives the
 * overlay and waits for two flags in turn: `_sceneLoaded`, set by the engine's load event, and
 * `_sceneDataLoaded`, set by a call to `Finish`.
 */
#include "ui/loading/tamsel_scene_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/task/waits.h"
#include "ui/loading/tamsel_overlay_loading.h"

namespace {

// As long as the overlay's default fade of 0.2 seconds; a longer fade would still be running when
// the unloading starts.
constexpr int kCoverMilliseconds = 200;

}  // namespace

void TamselSceneManager::Describe(Fields<TamselSceneManager>& fields) {
    fields.Base<Component>();
    fields.Required("_overlayLoading", &TamselSceneManager::_overlayLoading);
    fields.Optional("_loadScenePercent", &TamselSceneManager::_loadScenePercent);
    fields.Optional("OnChangeSceneEvent", &TamselSceneManager::OnChangeSceneEvent);
    fields.Handler("ChangeScene", &TamselSceneManager::ChangeToBoundScene);
    fields.Handler("Back", &TamselSceneManager::Back);
    fields.Handler("Finish", &TamselSceneManager::Finish);
}

void TamselSceneManager::OnCreate() {
    ManualSingletonMono::OnCreate();
    _overlayLoading->Hide(true);
    Scenes::Get().OnLoaded.Add(this, [this] { _sceneLoaded = true; });
    if (Instance().Get() != this) return;
    GetObject().KeepAcrossScenes();
    KeepOverlay();
}

void TamselSceneManager::KeepOverlay() {
    const Transform& overlay = _overlayLoading->GetTransform();
    // An overlay inside this object is carried along with it; any other has to be kept through its
    // root canvas.
    if (overlay.IsWithin(GetTransform())) return;
    const Ref<Canvas> canvas = Canvas::Of(overlay);
    (canvas ? canvas->Root().GetObject() : overlay.GetObject()).KeepAcrossScenes();
}

void TamselSceneManager::ChangeScene(std::string scene, std::any p, std::function<void()> cb) {
    if (_isChanging) return Log::Warning("The change to {} is refused: another is under way", scene);
    _prevScene = _currentScene;
    _prevParam = std::exchange(_currentParam, std::move(p));
    Process(std::move(scene), std::move(cb));
}

void TamselSceneManager::Back() {
    // The scene being left becomes the previous one, so going from A to B and then back twice ends
    // in B again.
    if (!_prevScene.empty()) ChangeScene(_prevScene, _prevParam);
}

void TamselSceneManager::SetLoadingDataProcess(int percent) {
    _overlayLoading->SetPercent(percent);
}

void TamselSceneManager::SetLoadingDataProcess(float value) {
    _overlayLoading->SetPercent(value);
}

float TamselSceneManager::FinishLoadingSceneTime() const {
    return _finishLoadTime > 0 ? static_cast<float>(Time::RealNow() - _finishLoadTime) : 0;
}

void TamselSceneManager::LoadLevel(const std::string& scene) {
    _asyncOperation = Scenes::Get().Load(scene);
}

float TamselSceneManager::GetAsyncProgress(const std::string&) const {
    return _asyncOperation ? Scenes::Get().Progress() : 0;
}

Task<> TamselSceneManager::Process(std::string nextScene, std::function<void()> finishCb) {
    _isChanging = true;
    try {
        co_await RunSteps(std::move(nextScene));
    } catch (...) {
        // Cleared on failure too, or every later change would be refused.
        _isChanging = false;
        throw;
    }
    _isChanging = false;
    if (finishCb) finishCb();
}

Task<> TamselSceneManager::RunSteps(std::string nextScene) {
    OnChangeSceneEvent.Invoke(nextScene, LoadState::Reset);
    _finishLoadTime = 0;
    // Cleared before the load starts, so a `Finish` that the scene calls while it is still loading
    // counts.
    _sceneDataLoaded = _sceneLoaded = false;
    _overlayLoading->SetPercent(0);
    _overlayLoading->Show(false);
    co_await WaitMilliseconds(kCoverMilliseconds);

    // Assets go with their last user, so what listeners let go of here is gone by the next frame.
    OnChangeSceneEvent.Invoke(nextScene, LoadState::Unload);
    co_await NextFrame();

    OnChangeSceneEvent.Invoke(nextScene, LoadState::Loading);
    LoadLevel(nextScene);
    while (!_sceneLoaded) {
        if (_asyncOperation && _asyncOperation->IsOver()) _asyncOperation->Result();  // throws its failure
        // Half loaded with a share of 0.1 shows 5%; the rest of the bar is left to
        // `SetLoadingDataProcess`.
        _overlayLoading->SetPercent(GetAsyncProgress(nextScene) * _loadScenePercent);
        co_await NextFrame();
    }

    // Set before the event, so that listeners to `Loaded` already see the new scene as the current
    // one.
    _currentScene = nextScene;
    OnChangeSceneEvent.Invoke(nextScene, LoadState::Loaded);
    co_await WaitUntil([this] { return _sceneDataLoaded; });

    _overlayLoading->SetPercent(100);
    OnChangeSceneEvent.Invoke(nextScene, LoadState::Finished);
    _overlayLoading->Hide(false);
    _finishLoadTime = Time::RealNow();
}
