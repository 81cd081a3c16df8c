// The speech bubble that explains a step.
#pragma once

#include <functional>
#include <string>

#include "tutorial/presenter/fading_presenter.h"

class CanvasGroup;
class CanvasText;

class TutorialTip : public FadingPresenter<TutorialTip> {
public:
    using LocalizedFunc = std::function<std::string(const std::string& key)>;

    struct Param {
        Vec2 ScreenPoint{0};
        /// -1 mirrors the bubble, but not its text.
        float FlipX = 1;
        std::string Message;
        /// `Message` is a key for the registered function.
        bool UseLocalizeKey = false;
    };

    static void Describe(Fields<TutorialTip>& fields);

    static void RegisterLocalize(LocalizedFunc localizedFunc) { _localizedFunc = std::move(localizedFunc); }
    /// Empty for a key while no function is registered.
    static std::string GetMessage(const Param& p);

    Task<> Show(Param p, float delaySecond = 0);
    /// A fade leaves the object switched on.
    Task<> Hide(bool instant);

protected:
    void OnCreate() override;

private:
    void Present(const Param& p);

    static inline LocalizedFunc _localizedFunc;

    Ref<RectTransform> _rTrans;
    Ref<CanvasText> _txtTip;
    Ref<CanvasGroup> _canvasGroup;
};
