#include "ui/tab/ui_bex_tab_full_effect.h"

#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kResizeSeconds = 0.2f;
constexpr char kResizeId[] = "tab size";

}  // namespace

void UIBexTabFullEffect::ImageEffect::Describe(Fields<ImageEffect>& fields) {
    fields.Optional("Img", &ImageEffect::Img);
    fields.Optional("NormalColor", &ImageEffect::NormalColor);
    fields.Optional("DisableColor", &ImageEffect::DisableColor);
}

void UIBexTabFullEffect::ImageEffect::SetIsNormal(bool isNormal) const {
    if (Img) Img->SetColor(isNormal ? NormalColor : DisableColor);
}

void UIBexTabFullEffect::ImageSpriteEffect::Describe(Fields<ImageSpriteEffect>& fields) {
    fields.Optional("Img", &ImageSpriteEffect::Img);
    fields.Optional("NormalSprite", &ImageSpriteEffect::NormalSprite);
    fields.Optional("DisableSprite", &ImageSpriteEffect::DisableSprite);
}

void UIBexTabFullEffect::ImageSpriteEffect::SetIsNormal(bool isNormal) const {
    if (Img) Img->SetSprite(isNormal ? NormalSprite : DisableSprite);
}

void UIBexTabFullEffect::TextEffect::Describe(Fields<TextEffect>& fields) {
    fields.Optional("Lbl", &TextEffect::Lbl);
    fields.Optional("TxtRichLabel", &TextEffect::TxtRichLabel);
    fields.Optional("NormalColor", &TextEffect::NormalColor);
    fields.Optional("DisableColor", &TextEffect::DisableColor);
    fields.Optional("Outline", &TextEffect::Outline);
    fields.Optional("OutNormalColor", &TextEffect::OutNormalColor);
    fields.Optional("OutDisableColor", &TextEffect::OutDisableColor);
    fields.Optional("IsDisableText", &TextEffect::IsDisableText);
}

void UIBexTabFullEffect::TextEffect::SetIsNormal(bool isNormal) const {
    if (const auto label = Lbl ? Lbl : TxtRichLabel) label->SetColor(isNormal ? NormalColor : DisableColor);
    if (Outline) Outline->SetOutlineColor(isNormal ? OutNormalColor : OutDisableColor);
    if (IsDisableText && TxtRichLabel) TxtRichLabel->GetObject().SetActive(!isNormal);
}

void UIBexTabFullEffect::RectTranformEffect::Describe(Fields<RectTranformEffect>& fields) {
    fields.Optional("RectTrans", &RectTranformEffect::RectTrans);
    fields.Optional("LocalPosNormal", &RectTranformEffect::LocalPosNormal);
    fields.Optional("LocalPosDiable", &RectTranformEffect::LocalPosDiable);
    fields.Optional("ScaleNormal", &RectTranformEffect::ScaleNormal);
    fields.Optional("ScaleDisable", &RectTranformEffect::ScaleDisable);
    fields.Optional("LocalEulerAngelNormal", &RectTranformEffect::LocalEulerAngelNormal);
    fields.Optional("LocalEulerAngelDisable", &RectTranformEffect::LocalEulerAngelDisable);
    fields.Optional("SizeEnable", &RectTranformEffect::SizeEnable);
    fields.Optional("SizeDisableble", &RectTranformEffect::SizeDisableble);
    fields.Optional("IsResize", &RectTranformEffect::IsResize);
}

void UIBexTabFullEffect::RectTranformEffect::SetIsNormal(bool isNormal) const {
    if (!RectTrans) return;
    RectTrans->SetAnchoredPosition(isNormal ? LocalPosNormal : LocalPosDiable);
    RectTrans->SetLocalScale(isNormal ? ScaleNormal : ScaleDisable);
    RectTrans->SetLocalEulerAngles(isNormal ? LocalEulerAngelNormal : LocalEulerAngelDisable);
    if (!IsResize) return;
    Tweens::Kill(RectTrans, kResizeId);
    Tweens::SizeDelta(RectTrans, isNormal ? SizeEnable : SizeDisableble, kResizeSeconds).WithId(kResizeId);
}

void UIBexTabFullEffect::ActiveEffect::Describe(Fields<ActiveEffect>& fields) {
    fields.Optional("Obj", &ActiveEffect::Obj);
    fields.Optional("NormalActive", &ActiveEffect::NormalActive);
    fields.Optional("DisableActive", &ActiveEffect::DisableActive);
}

void UIBexTabFullEffect::ActiveEffect::SetIsNormal(bool isNormal) const {
    if (Obj) Obj->SetActive(isNormal ? NormalActive : DisableActive);
}

void UIBexTabFullEffect::Describe(Fields<UIBexTabFullEffect>& fields) {
    fields.Base<Component>();
    fields.Optional("_lstImgs", &UIBexTabFullEffect::_lstImgs);
    fields.Optional("_lstSpriteImgs", &UIBexTabFullEffect::_lstSpriteImgs);
    fields.Optional("_lstTxts", &UIBexTabFullEffect::_lstTxts);
    fields.Optional("_lstRectTrans", &UIBexTabFullEffect::_lstRectTrans);
    fields.Optional("_lstActives", &UIBexTabFullEffect::_lstActives);
}

void UIBexTabFullEffect::Apply(bool isNormal) const {
    const auto apply = [isNormal](const auto& records) {
        for (const auto& record : records) record.SetIsNormal(isNormal);
    };
    apply(_lstImgs);
    apply(_lstSpriteImgs);
    apply(_lstTxts);
    apply(_lstRectTrans);
    apply(_lstActives);
}
