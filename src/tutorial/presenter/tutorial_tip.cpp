/*
 * Fills, places and fades the speech bubble. `Present` runs after the delay, just before the fade,
 * so the text is also looked up then.
 */
#include "tutorial/presenter/tutorial_tip.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_text.h"

void TutorialTip::Describe(Fields<TutorialTip>& fields) {
    fields.Base<Component>();
    fields.Required("_rTrans", &TutorialTip::_rTrans);
    fields.Required("_txtTip", &TutorialTip::_txtTip);
    fields.Required("_canvasGroup", &TutorialTip::_canvasGroup);
    fields.Optional("_durSecond", &TutorialTip::_durSecond);
}

void TutorialTip::OnCreate() {
    FadingPresenter::OnCreate();
    // Lets the first show fade in from nothing.
    _canvasGroup->SetAlpha(0);
}

std::string TutorialTip::GetMessage(const Param& p) {
    if (!p.UseLocalizeKey) return p.Message;
    return _localizedFunc ? _localizedFunc(p.Message) : std::string();
}

Task<> TutorialTip::Show(Param p, float delaySecond) {
    return Fade(_canvasGroup, 1, delaySecond, [this, p] { Present(p); });
}

Task<> TutorialTip::Hide(bool instant) {
    if (!instant) return Fade(_canvasGroup, 0, 0, {});
    CancelRequest();
    // Killed before the alpha is set, or a running fade would overwrite the 0.
    Tweens::Kill(_canvasGroup);
    _canvasGroup->SetAlpha(0);
    GetObject().SetActive(false);
    return {};
}

void TutorialTip::Present(const Param& p) {
    GetObject().SetActive(true);
    _txtTip->SetText(GetMessage(p));
    _rTrans->SetAnchoredPosition(ScreenToLocal(*_rTrans->Parent(), p.ScreenPoint));
    _rTrans->SetLocalScale({p.FlipX, 1, 0});
    // Mirrored a second time to keep the text readable: -1 times -1 is 1.
    _txtTip->GetTransform().SetLocalScale({p.FlipX, 1, 0});
}
