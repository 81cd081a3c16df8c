// A button that can repeat while it is held, and change its picture and text while it is disabled.
#pragma once

#include <optional>

#include "engine/canvas/button.h"
#include "engine/render/sprite.h"

class UIAdvancedButton : public Button {
public:
    static void Describe(Fields<UIAdvancedButton>& fields);

    bool UseSwapEffect = false;
    /// For the image on the button's own object. Either may be left out.
    SpritePtr NormalSprite;
    SpritePtr DisableSprite;
    /// Swapped only when both are set.
    Ref<SceneObject> NormalText;
    Ref<SceneObject> DisableText;

    bool UseHoldAction = false;
    Event<> HoldAction;
    float TimeStartHoldAction = 1;    // seconds to the first repeat
    float HoldActionInterval = 0.1f;  // and between the others

private:
    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;
    void OnUpdate(float dt) override;
    /// Late, so that the look is right in the frame in which the button was switched.
    void OnLateUpdate(float dt) override;

    void ShowLook(bool isUsable);

    bool _isHeldDown = false;
    float _interval = 0;
    std::optional<bool> _looksUsable;
};
