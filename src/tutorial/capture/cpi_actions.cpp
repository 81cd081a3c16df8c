/*
 * Holds the parts of the recording actions that do not depend on a template parameter. The pause
 * action runs through SetPauseAfterDelay, and a camera body awaits PlayCameraStep for one step
 * after another. The gray effect stands apart from these and is applied directly, without a delay.
 */
#include "tutorial/capture/cpi_actions.h"

#include "combat/camera/camera_follow.h"
#include "combat/core/td_object_manager.h"
#include "engine/render/camera.h"
#include "engine/render/grayscale_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "ui/utils/ui_wait.h"

void CPIActionBody::Describe(Fields<CPIActionBody>& fields) {
    fields.Optional("_delay", &CPIActionBody::_delay);
    fields.Handler("Run", &CPIActionBody::Run);
}

FrameWait CPIActionBody::Delay() const {
    return WaitWholeMilliseconds(_delay);
}

Task<> CPIActionBody::SetPauseAfterDelay(bool pause) {
    // The delay applies both ways: a resume is put off just like a pause.
    co_await Delay();
    TD::TDObjectManager::Instance()->IsPause = pause;
}

void TD::CPICameraStep::Describe(Fields<CPICameraStep>& fields) {
    fields.Optional("UsingMoving", &CPICameraStep::UsingMoving);
    fields.Optional("FromPos", &CPICameraStep::FromPos);
    fields.Optional("ToPos", &CPICameraStep::ToPos);
    fields.Optional("PosEase", &CPICameraStep::PosEase);
    fields.Optional("UsingZoom", &CPICameraStep::UsingZoom);
    fields.Optional("FromSize", &CPICameraStep::FromSize);
    fields.Optional("ToSize", &CPICameraStep::ToSize);
    fields.Optional("SizeEase", &CPICameraStep::SizeEase);
    fields.Optional("Delay", &CPICameraStep::Delay);
    fields.Optional("Dur", &CPICameraStep::Dur);
}

// The step is taken by value because the coroutine still reads it after its waits, when the
// caller's object may be gone.
Task<> PlayCameraStep(const Component&, Ref<Camera> camera, TD::CPICameraStep step) {
    co_await WaitWholeMilliseconds(step.Delay);
    if (step.UsingMoving) {
        camera->GetTransform().SetPosition(step.FromPos);
        Tweens::Position(camera->GetTransform(), step.ToPos, step.Dur).WithEase(step.PosEase);
    }
    if (step.UsingZoom) {
        const auto zoom = [camera](float size) { camera->SetOrthographicSize(size); };
        // Sets the start size at once, as the move does with its start position; until the delay
        // is over the camera keeps its old view.
        zoom(step.FromSize);
        Tweens::Value(camera, step.FromSize, step.ToSize, step.Dur, zoom).WithEase(step.SizeEase);
    }
    // The tweens are not awaited, so this wait stands in for them. A step with Delay 1 and Dur 0.5
    // takes 1.5 s, even if it neither moves nor zooms.
    co_await WaitWholeMilliseconds(step.Dur);
}

Task<> TD::CPICamera::Run() {
    Play();
    // The empty task is already finished, so a group holding this action does not wait for the
    // camera.
    return {};
}

void TD::CPICamera::Play() {
    // A camera that still followed a target would work against the position tween.
    if (const auto follow = _camera->GetComponent<CameraFollow>()) follow->SetTarget(nullptr);
    CPICameraBody::Play();
}

void CPIGrayScaleEffectBody::Describe(Fields<CPIGrayScaleEffectBody>& fields) {
    fields.Optional("_lstRenderer", &CPIGrayScaleEffectBody::_lstRenderer);
    fields.Handler("Apply", &CPIGrayScaleEffectBody::Apply);
}

void CPIGrayScaleEffectBody::Apply(bool add) {
    for (const Ref<SpriteRenderer> renderer : _lstRenderer) {
        SceneObject& object = renderer->GetObject();
        // Only adding creates the component. Removing switches an existing one off and leaves
        // other sprites alone, so a later add can use it again.
        const auto effect =
            add ? object.GetOrAddComponent<GrayscaleEffect>() : object.GetComponent<GrayscaleEffect>();
        if (effect) effect->SetEnabled(add);
    }
}

void CPICameraAction::Describe(Fields<CPICameraAction>& fields) {
    fields.Base<CPIEmptyAction>();
    fields.Optional("_config", &CPICameraAction::_config);
}
