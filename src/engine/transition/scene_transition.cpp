#include "engine/transition/scene_transition.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/input/pointer_queue.h"
#include "engine/task/waits.h"
#include "engine/tween/tween.h"

void SceneTransition::Describe(Fields<SceneTransition>& fields) {
    fields.Base<Component>();
    fields.Required("Curtain", &SceneTransition::_curtain);
    fields.Required("Hole", &SceneTransition::_hole);
    fields.Required("OpenScale", &SceneTransition::_openScale);
    fields.Optional("CloseSeconds", &SceneTransition::_closeSeconds);
    fields.Optional("OpenSeconds", &SceneTransition::_openSeconds);
}

void SceneTransition::Load(std::string sceneName, float delaySeconds) {
    SceneTransition& transition = *_instance;
    if (transition._isLeaving) return;
    transition._run.Stop();
    transition._run = transition.Run(std::move(sceneName), delaySeconds);
}

bool SceneTransition::IsRunning() {
    return _instance && _instance->_run.IsRunning();
}

void SceneTransition::OnCreate() {
    _instance = this;
    _hole->SetLocalScale({_openScale, _openScale, 1});
    _curtain->SetActive(false);
}

Task<> SceneTransition::Run(std::string sceneName, float delaySeconds) {
    _isLeaving = true;
    PointerQueue::Get().Block(*this);
    if (delaySeconds > 0) co_await WaitSeconds(delaySeconds);

    _curtain->SetActive(true);
    Tweens::Kill(_hole);
    Tweens::Scale(_hole, {0, 0, 1}, _closeSeconds);
    co_await WaitSeconds(std::max(_closeSeconds, kSecondsToSwap));

    // The new scene's `OnCreate` hooks run inside the load, and may ask for the next scene.
    _isLeaving = false;
    try {
        co_await Scenes::Get().Load(sceneName);
    } catch (const TaskCancelled&) {
        // Another load has taken this one's place.
    } catch (...) {
        LogFault(LogName());
    }

    // The scene's first frame is long, and sets things up that should not be seen.
    co_await NextFrame();
    co_await Tweens::Scale(_hole, {_openScale, _openScale, 1}, _openSeconds).WithEase(Ease::InQuad);
    _curtain->SetActive(false);
    PointerQueue::Get().Unblock(*this);
}
