// Changes scenes behind a curtain: wait, close a hole in it, load, open the hole again.
#pragma once

#include <string>

#include "engine/core/rect_transform.h"
#include "engine/task/task.h"

/// The services template holds the one there is.
class SceneTransition : public Component {
public:
    /// The least game time from a request to the swap. Screens count on it to close what they leave.
    static constexpr float kSecondsToSwap = 0.6f;

    static void Describe(Fields<SceneTransition>& fields);

    /// Blocks input from now until the new scene is uncovered. Further requests are ignored until the
    /// swap; the new scene may make one at once. A scene that cannot be read is logged and not entered.
    static void Load(std::string sceneName, float delaySeconds = 0);
    static bool IsRunning();

private:
    void OnCreate() override;

    Task<> Run(std::string sceneName, float delaySeconds);

    static inline Ref<SceneTransition> _instance;

    Ref<SceneObject> _curtain;
    Ref<RectTransform> _hole;
    /// At which the hole is larger than any screen.
    float _openScale = 1;
    float _closeSeconds = 0.5f;
    float _openSeconds = 0.5f;
    bool _isLeaving = false;
    Task<> _run;
};
