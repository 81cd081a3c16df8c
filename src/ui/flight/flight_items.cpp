/*
 * Runs one reward flight per item, from filling in its icon and amount to switching the item off,
 * which returns it to its pool. `UIGlobalObjectAnim::Play` is the frame: it sets the item up,
 * waits out the delay, lets the derived class move it in `RunAnim`, and clears leftover tweens.
 * Counter flights wrap this frame, first writing the counter's screen point into the shared record
 * and punching the counter on arrival or at the start. Points travel as screen coordinates and
 * become world positions through the interface camera when the movement starts.
 */
#include "ui/flight/flight_items.h"

#include <algorithm>

#include "engine/canvas/canvas_text.h"
#include "engine/render/camera.h"
#include "foundation/utils/numbers.h"
#include "ui/item/ui_icon.h"
#include "ui/motion/do_jump.h"
#include "ui/ui_manager.h"
#include "ui/utils/ui_wait.h"

namespace {

Vec3 WorldPointOf(Vec2 screenPoint) {
    return UIManager::Instance()->UICamera->ScreenToWorldPoint(screenPoint);
}

Vec2 ScreenPointOf(const UIGlobalDoJumpTarget& counter) {
    return UIManager::Instance()->UICamera->WorldToScreenPoint(counter.Target()->Position());
}

// True if something to be shown has no custom replacement. A custom sprite with the text disabled
// needs no `Info`; the same sprite with the text enabled and no custom text does.
bool NeedsInfo(const UIGlobalObjectAnim::Param& param) {
    return (param.EnableIcon && !param.CustomSprite) || (param.EnableText && !param.CustomTxt);
}

}  // namespace

void UIGlobalDoJumpTarget::Describe(Fields<UIGlobalDoJumpTarget>& fields) {
    fields.Base<Component>();
    fields.Required("_transTarget", &UIGlobalDoJumpTarget::_transTarget);
    fields.Optional("_originalScale", &UIGlobalDoJumpTarget::_originalScale);
    fields.Optional("_punchPower", &UIGlobalDoJumpTarget::_punchPower);
    fields.Optional("_dur", &UIGlobalDoJumpTarget::_dur);
    fields.Optional("_elasticity", &UIGlobalDoJumpTarget::_elasticity);
}

Task<> UIGlobalDoJumpTarget::Play() {
    _tweener.Kill();
    // A punch cut short leaves the counter stretched, and the new one has to start from the
    // resting scale.
    Rest();
    _tweener = Tweens::PunchScale(_transTarget, {_punchPower, _punchPower, 1}, _dur, _elasticity);
    co_await WaitWholeMilliseconds(_dur);
    Rest();
}

void UIGlobalDoJumpTarget::OnDisable() {
    _tweener.Kill();
    Rest();
}

void UIGlobalDoJumpTarget::Rest() {
    // Also runs on enabling and disabling, when the target may be missing.
    if (_transTarget) _transTarget->SetLocalScale({_originalScale, _originalScale, 1});
}

void UIGlobalObjectAnim::Describe(Fields<UIGlobalObjectAnim>& fields) {
    fields.Base<Component>();
    fields.Required("_uiIcon", &UIGlobalObjectAnim::_uiIcon);
    fields.Required("_txtQuatity", &UIGlobalObjectAnim::_txtQuatity);
    fields.Required("_txtNegativeQuatity", &UIGlobalObjectAnim::_txtNegativeQuatity);
}

Task<> UIGlobalObjectAnim::Play(ParamPtr param) {
    if (param->Info || !NeedsInfo(*param)) {
        // Icon and text are fixed before the delay, while `RunAnim` reads the record after it. A
        // caller that changes the shared record in between alters the path but not the look.
        Setup(*param);
        if (param->Delay > 0) co_await WaitWholeMilliseconds(param->Delay);
        GetObject().SetActive(true);
        co_await RunAnim(param);
    }
    // What is left of this flight must not move the item on its next one.
    Tweens::Kill(GetTransform());
    // Tweens are killed by target, and flights start them on the item, on the image and on the
    // image's transform. If an item grows for 1.5 seconds while its jump takes 1, half a second of
    // growth is left here.
    Tweens::Kill(IconImage());
    Tweens::Kill(IconImage()->GetTransform());
    GetObject().SetActive(false);
}

void UIGlobalObjectAnim::Setup(const Param& param) {
    if (param.EnableIcon) {
        if (param.CustomSprite) {
            IconImage()->SetSprite(param.CustomSprite);
        } else {
            // `Info` is present on this path, because `Play` skips the setup when `NeedsInfo`
            // holds without one.
            _uiIcon->Setup(param.Info->Id, param.Info->ItemType);
        }
        IconImage()->GetTransform().SetLocalScale({param.IconScale, param.IconScale, 1});
    }
    _uiIcon->GetObject().SetActive(param.EnableIcon);

    // Both labels are emptied first, since a pooled item still carries the text of its last flight
    // and at most one label is filled below.
    _txtQuatity->SetText("");
    _txtNegativeQuatity->SetText("");
    if (!param.EnableText) return;
    if (param.CustomTxt) return _txtQuatity->SetText(*param.CustomTxt);
    const double quantity = param.Info->Quantity;
    // A quantity of 5 goes to the first label with a plus sign added. Zero and negative amounts go
    // to the other label with nothing added.
    if (quantity > 0) return _txtQuatity->SetText("+" + NumberText(quantity));
    _txtNegativeQuatity->SetText(NumberText(quantity));
}

Ref<Image> UIGlobalObjectAnim::IconImage() const {
    return _uiIcon->ImgIcon();
}

void UIGlobalObjectAnim::Grow(float seconds) {
    GetTransform().SetLocalScale(Vec3(0));
    // `OutBack` overshoots full size slightly before settling on it.
    Tweens::Scale(GetTransform(), Vec3(1), seconds).WithEase(Ease::OutBack);
}

void CounterFlightItem::JumRegister::Describe(Fields<JumRegister>& fields) {
    fields.Required("ItemName", &JumRegister::ItemName);
    fields.Optional("Target", &JumRegister::Target);
}

void CounterFlightItem::EffectRegister::Describe(Fields<EffectRegister>& fields) {
    fields.Required("ItemName", &EffectRegister::ItemName);
    fields.Optional("Effect", &EffectRegister::Effect);
}

void CounterFlightItem::Describe(Fields<CounterFlightItem>& fields) {
    fields.Base<UIGlobalObjectAnim>();
    fields.Required("_jumpComp", &CounterFlightItem::_jumpComp);
    fields.Optional("_scaleTime", &CounterFlightItem::_scaleTime);
    fields.Optional("_jumpTime", &CounterFlightItem::_jumpTime);
    fields.Optional("_jumpPower", &CounterFlightItem::_jumpPower);
    fields.Optional("_jumpEase", &CounterFlightItem::_jumpEase);
    fields.Optional("_defaultTarget", &CounterFlightItem::_defaultTarget);
    fields.Optional("_lstRegisters", &CounterFlightItem::_lstRegisters);
    fields.Optional("_lstEffectRegisters", &CounterFlightItem::_lstEffectRegisters);
}

Ref<UIGlobalDoJumpTarget> CounterFlightItem::GetTargetByItemType(std::string_view itemType) const {
    const auto found = std::ranges::find(_lstRegisters, itemType, &JumRegister::ItemName);
    return found == _lstRegisters.end() ? _defaultTarget : found->Target;
}

Ref<SceneObject> CounterFlightItem::GetEffect(std::string_view itemType) const {
    const auto found = std::ranges::find(_lstEffectRegisters, itemType, &EffectRegister::ItemName);
    // Unlike counters, effects have no default: an unregistered type gives null, and `Play` then
    // switches nothing.
    return found == _lstEffectRegisters.end() ? nullptr : found->Effect;
}

Task<> CounterFlightItem::Play(ParamPtr param) {
    // Looked up once and kept, so the object switched on is also the one switched off, even if the
    // caller changes the record during the flight.
    const Ref<SceneObject> effect = param->Info ? GetEffect(param->Info->ItemType) : nullptr;
    if (effect) effect->SetActive(true);
    co_await UIGlobalObjectAnim::Play(param);
    if (effect) effect->SetActive(false);
}

Task<> CounterFlightItem::PlayCollectItem(ParamPtr param) {
    const Ref<UIGlobalDoJumpTarget> counter = CounterOrGiveUp(*param);
    if (!counter) co_return;
    // Replaces any destination the caller gave. The point is taken once, so the flight does not
    // follow a counter that moves later.
    param->ToScreenPoint = ScreenPointOf(*counter);
    co_await Play(param);
    // Checked again because the counter may have been destroyed during the flight.
    if (counter) co_await counter->Play();
}

Task<> CounterFlightItem::PlaySpendItem(ParamPtr param) {
    const Ref<UIGlobalDoJumpTarget> counter = CounterOrGiveUp(*param);
    if (!counter) return {};
    param->FromScreenPoint = ScreenPointOf(*counter);
    // Punch and flight run side by side and the task ends when both have. `Delay` holds back only
    // the flight, not the punch.
    return WhenAll({counter->Play(), Play(param)});
}

Ref<UIGlobalDoJumpTarget> CounterFlightItem::CounterOrGiveUp(const Param& param) {
    const Ref<UIGlobalDoJumpTarget> counter =
        param.Info ? GetTargetByItemType(param.Info->ItemType) : nullptr;
    // The callers return without reaching `Play`, whose last step would otherwise have released
    // the item.
    if (!counter) GetObject().SetActive(false);
    return counter;
}

void CounterFlightItem::Appear(const Param& param) {
    IconImage()->SetColor(kWhite);
    GetTransform().SetPosition(WorldPointOf(param.FromScreenPoint));
    Grow(_scaleTime);
}

Task<> CounterFlightItem::Jump(const Param& param) {
    return _jumpComp->PlayAsync(WorldPointOf(param.FromScreenPoint), WorldPointOf(param.ToScreenPoint),
                                _jumpTime, 0, _jumpPower, 1, _jumpEase, true);
}

Task<> UIGlobalDoJumpItem::RunAnim(ParamPtr param) {
    // The caller may reuse its record while the item grows.
    const Param flight = *param;
    Appear(flight);
    co_await WaitWholeMilliseconds(_scaleTime);
    // Not awaited, so the icon shrinks or grows back during the jump. With the default times the
    // item grows for one second and then jumps for one.
    if (flight.ScaleIconBack)
        Tweens::Scale(IconImage()->GetTransform(), Vec3(1), _scaleTime).WithEase(Ease::OutBack);
    co_await Jump(flight);
}

Task<> UIGlobalFlyMultiItem::RunAnim(ParamPtr param) {
    // Growth and jump start together, and the flight lasts as long as the jump. The record is read
    // before anything waits, so no copy is needed.
    Appear(*param);
    return Jump(*param);
}

void InPlaceFlightItem::Describe(Fields<InPlaceFlightItem>& fields) {
    fields.Base<UIGlobalObjectAnim>();
    fields.Optional("_tweenTime", &InPlaceFlightItem::_tweenTime);
}

Task<> UIGlobalFlyupItem::RunAnim(ParamPtr param) {
    constexpr float kEndAlpha = 0.1f;
    const Vec3 start = WorldPointOf(param->FromScreenPoint);
    // Undoes the fade to 0.1 that an earlier flight left on this pooled icon.
    IconImage()->SetColor(kWhite);
    GetTransform().SetPosition(start);
    Tweens::Alpha(IconImage(), kEndAlpha, _tweenTime);
    Tweens::PositionY(GetTransform(), start.y + 1, _tweenTime);
    // The wait matches the length of both tweens. Afterwards `Play` switches off the still faintly
    // visible item.
    co_await WaitWholeMilliseconds(_tweenTime);
}

Task<> UIGlobalScaleUpItem::RunAnim(ParamPtr param) {
    GetTransform().SetPosition(WorldPointOf(param->FromScreenPoint));
    Grow(_tweenTime);
    // Nothing follows the growth, so the item vanishes as soon as it has reached full size.
    co_await WaitWholeMilliseconds(_tweenTime);
}
