/*
 * Shows one content object in one of several frames, set at a point of the screen. Show picks the
 * frame by the enumeration's number, takes the content from a cache or a database template, and
 * gives it its message before it goes into the frame. A click on the overlay hides overlay and
 * frame, while the content stays switched on inside until the next Show.
 */
#include "ui/tooltip/ui_tooltip.h"

#include "engine/canvas/canvas.h"
#include "foundation/toggle/bex_toggle.h"
#include "foundation/utils/object_utils.h"
#include "ui/utils/rect_transform_extensions.h"

void UITooltip::Describe(Fields<UITooltip>& fields) {
    fields.Base<Component>();
    fields.Required("_lstPos", &UITooltip::_lstPos);
    fields.Required("_objOverlay", &UITooltip::_objOverlay);
    fields.Required("_database", &UITooltip::_database);
    fields.Handler("OnBtnOverlayClick", &UITooltip::OnBtnOverlayClick);
}

void UITooltip::OnCreate() {
    ManualSingletonMono::OnCreate();
    for (const Ref<UITooltipPosition> placement : _lstPos) placement->GetObject().SetActive(false);
}

void UITooltip::Show(Position pos, const PosSetting& setting, const std::string& contentType,
                     const std::any& message) {
    if (_curContent) _curContent->GetObject().SetActive(false);
    // BotRight is 5 and takes the sixth frame; a list too short for the value throws.
    _curPosition = _lstPos.at(static_cast<size_t>(pos));
    _curPosition->Show(setting);
    _curContent = GetContent(contentType);
    _objOverlay->SetActive(true);
    _isActive = true;
    // The overlay is already on by now, so an empty bubble can still be closed.
    if (!_curContent) return Log::Error("Not found tooltip content {}", contentType);
    _curContent->GetObject().SetActive(true);
    _curContent->Show(message);
    _curPosition->AttachContent(*_curContent);
}

void UITooltip::OnBtnOverlayClick() {
    _objOverlay->SetActive(false);
    // There is no frame before the first Show.
    if (_curPosition) _curPosition->Hide();
    _isActive = false;
}

Ref<UITooltipContent> UITooltip::GetContent(const std::string& name) {
    // The reference is to the map's entry, so a new object is cached by the assignment. A name
    // that was not found leaves a null entry and is looked up again next time.
    Ref<UITooltipContent>& content = _dctContent[name];
    if (!content) content = BexUtils::InstantiateObject(_database->GetContent(name), GetTransform());
    return content;
}

void UITooltipPosition::Describe(Fields<UITooltipPosition>& fields) {
    fields.Base<Component>();
    fields.Optional("_canvas", &UITooltipPosition::_canvas);
    fields.Required("_bexToggle", &UITooltipPosition::_bexToggle);
    fields.Required("_rTrans", &UITooltipPosition::_rTrans);
    fields.Required("_rTransContent", &UITooltipPosition::_rTransContent);
    fields.Required("_objBackground", &UITooltipPosition::_objBackground);
    fields.Optional("_fromScale", &UITooltipPosition::_fromScale);
    fields.Optional("_toScale", &UITooltipPosition::_toScale);
    fields.Optional("_duration", &UITooltipPosition::_duration);
}

void UITooltipPosition::Show(const UITooltip::PosSetting& setting) {
    // A closing animation that is still running would switch the frame off when it completes.
    _tweener.Kill();
    _rTransContent->SetSize(setting.Size);
    _objBackground->SetActive(setting.EnableBg);
    const Ref<Canvas> canvas = _canvas ? _canvas : Canvas::Of(*_rTrans);
    // From screen to world to the parent's own space, which serves as an anchored position because
    // the frame is anchored at the parent's pivot.
    _rTrans->SetAnchoredPosition(_rTrans->Parent()->ToLocal(canvas->ScreenToWorldPoint(setting.ScreenPoint)));
    _bexToggle->Show();
    _rTrans->SetLocalScale({_fromScale, _fromScale, 1});
    _tweener = Tweens::Scale(_rTrans, Vec3(_toScale), _duration);
}

void UITooltipPosition::Hide() {
    _tweener.Kill();
    // Starts from the current scale, so closing halfway through the opening does not jump. The
    // toggle is captured by itself and not through the frame.
    _tweener = Tweens::Scale(_rTrans, Vec3(_fromScale), _duration).WhenComplete([toggle = _bexToggle] {
        toggle->SetVisible(false);
    });
}

void UITooltipPosition::AttachContent(UITooltipContent& content) {
    content.RTrans()->SetParent(_rTransContent, Keep::Local);
    RectTransformExtensions::FullScreen(*content.RTrans(), true);
    content.RTrans()->SetAnchoredPosition(Vec2(0));
}
