// What the overlay and the tip share: one request at a time, each of which ends in a fade.
#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "foundation/singleton/singleton.h"
#include "ui/utils/ui_wait.h"

/// A new request cancels the one under way, whose task then ends normally, as it does after an error.
template <class T>
class FadingPresenter : public ManualSingletonMono<T> {
protected:
    void OnCreate() override {
        ManualSingletonMono<T>::OnCreate();
        this->GetObject().SetActive(false);
    }

    void CancelRequest() { std::exchange(_cancelSource, {}).Cancel(); }

    /// After the delay calls `before`, fades `target` to `alpha`, and then calls `after`.
    template <class Target>
    Task<> Fade(Ref<Target> target, float alpha, float delaySecond, std::function<void()> before,
                std::function<void()> after = {}) {
        CancelRequest();
        const CancellationToken token = _cancelSource.Token();
        try {
            if (delaySecond > 0) co_await WaitWholeMilliseconds(delaySecond, token);
            if (before) before();
            Tweens::Kill(target);
            Tweens::Alpha(target, alpha, _durSecond);
            co_await WaitWholeMilliseconds(_durSecond, token);
            if (after) after();
        } catch (const std::exception&) {
            // The step goes on without this presenter.
        }
    }

    float _durSecond = 0.25f;

private:
    CancellationSource _cancelSource;
};
