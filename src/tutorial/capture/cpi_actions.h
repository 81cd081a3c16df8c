// Actions that script a scene in which an advertising video is recorded: pause, camera moves, gray
// sprites. Scene data starts them. They come in two sets, `TD` and `Vel::CPI`, over the same bodies.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/math/ease.h"
#include "engine/render/camera.h"
#include "engine/task/waits.h"

class SpriteRenderer;

class CPIActionBody : public Component {
public:
    static void Describe(Fields<CPIActionBody>& fields);

    virtual Task<> Run() = 0;

protected:
    FrameWait Delay() const;
    Task<> SetPauseAfterDelay(bool pause);

private:
    float _delay = 0;  // seconds, for the actions that wait
};

/// Starts all its actions and ends when they have.
template <class Action>
class CPIActionMultiBody : public Action {
public:
    static void Describe(Fields<CPIActionMultiBody>& fields) {
        fields.template Base<Action>();
        fields.Optional("_lstActions", &CPIActionMultiBody::_lstActions);
    }

    Task<> Run() override {
        std::vector<TaskHandle> runs;
        for (const Ref<Action> action : std::vector(_lstActions)) runs.push_back(action->Run());
        return WhenAll(std::move(runs));
    }

    /// Takes the actions from the direct children instead.
    void GetActions() {
        _lstActions.clear();
        for (const Transform* child : this->GetTransform().Children()) {
            if (const Ref<Action> action = child->GetComponent<Action>()) _lstActions.push_back(action);
        }
    }

private:
    std::vector<Ref<Action>> _lstActions;
};

template <class Action>
class CPIBattlePauseBody : public Action {
public:
    static void Describe(Fields<CPIBattlePauseBody>& fields) {
        fields.template Base<Action>();
        fields.Optional("_pause", &CPIBattlePauseBody::_pause);
    }

    Task<> Run() override { return this->SetPauseAfterDelay(_pause); }

private:
    bool _pause = false;
};

namespace TD {

/// One leg of a camera's way: after `Delay` it moves and zooms at once, for `Dur` seconds.
struct CPICameraStep {
    static void Describe(Fields<CPICameraStep>& fields);

    bool UsingMoving = false;
    Vec3 FromPos{};
    Vec3 ToPos{};
    Ease PosEase = Ease::Linear;
    bool UsingZoom = false;
    float FromSize = 7;
    float ToSize = 10;
    Ease SizeEase = Ease::Linear;
    float Delay = 0;
    float Dur = 0.5f;
};

}  // namespace TD

/// The wait belongs to `owner`; the tweens are the camera's.
Task<> PlayCameraStep(const Component& owner, Ref<Camera> camera, TD::CPICameraStep step);

template <class Base>
class CPICameraBody : public Base {
public:
    static void Describe(Fields<CPICameraBody>& fields) {
        fields.template Base<Base>();
        fields.Required("_camera", &CPICameraBody::_camera);
        fields.Optional("_lstSteps", &CPICameraBody::_lstSteps);
        fields.Handler("Play", &CPICameraBody::Play);
    }

    virtual void Play() { PlayAll(); }
    Task<> PlayStep(TD::CPICameraStep step) { return PlayCameraStep(*this, _camera, step); }

protected:
    Ref<Camera> _camera;

private:
    Task<> PlayAll() {
        for (const TD::CPICameraStep& step : _lstSteps) co_await PlayStep(step);
    }

    std::vector<TD::CPICameraStep> _lstSteps;
};

class CPIGrayScaleEffectBody : public Component {
public:
    static void Describe(Fields<CPIGrayScaleEffectBody>& fields);

    /// Drains the listed sprites of their colour, or gives it back.
    void Apply(bool add);

private:
    std::vector<Ref<SpriteRenderer>> _lstRenderer;
};

namespace TD {

class CPIAction : public CPIActionBody {};
class CPIActionMulti : public CPIActionMultiBody<CPIAction> {};
class CPIBattlePause : public CPIBattlePauseBody<CPIAction> {};
class CPIGrayScaleEffect : public CPIGrayScaleEffectBody {};

class CPICamera : public CPICameraBody<CPIAction> {
public:
    /// Ends at once; the camera plays on.
    Task<> Run() override;
    /// First stops the camera from following the hero.
    void Play() override;
};

}  // namespace TD

namespace Vel::CPI {

class CPIAction : public CPIActionBody {};
class CPIActionMulti : public CPIActionMultiBody<CPIAction> {};
class CPIBattlePause : public CPIBattlePauseBody<CPIAction> {};
class CPIGrayScaleEffect : public CPIGrayScaleEffectBody {};
class CPICamera : public CPICameraBody<Component> {};
using CPICameraStep = TD::CPICameraStep;

/// Holds a place in a script and ends at once.
class CPIEmptyAction : public CPIAction {
public:
    Task<> Run() override { return {}; }
};

}  // namespace Vel::CPI

class CPICameraAction : public Vel::CPI::CPIEmptyAction {
public:
    static void Describe(Fields<CPICameraAction>& fields);

private:
    Vel::CPI::CPICameraStep _config;
};

class CPISetupSurvival : public Vel::CPI::CPIEmptyAction {};
class CPIUpgradeShelter : public Vel::CPI::CPIEmptyAction {};

// These two only mark a scene as one for recording.
class SceneCPI : public Component {};
class SceneCPI2 : public Component {};
