// A badge that shows the notice of one trigger. It must start switched on, and hides itself.
#pragma once

#include "engine/render/sprite.h"
#include "ui/notice/ui_notice_manager.h"

class CanvasText;
class Image;

/// The look of a badge, whatever the type of its trigger.
class UINoticeBadge : public Component, public INoticeView {
public:
    static void Describe(Fields<UINoticeBadge>& fields);

    void Show(const NoticeInfo* info) override;

private:
    Ref<Image> _imgIcon;
    Ref<CanvasText> _txt;
    SpritePtr _sprGreen;
    SpritePtr _sprYellow;
    SpritePtr _sprRed;
};

template <class T>
class UINoticeItem : public UINoticeBadge {
public:
    static void Describe(Fields<UINoticeItem>& fields) {
        fields.template Base<UINoticeBadge>();
        fields.Optional("Trigger", &UINoticeItem::Trigger);
        fields.Optional("_runInAwake", &UINoticeItem::_runInAwake);
    }

    void UpdateTrigger(T newTrigger) {
        Registry().RemoveUIItem(*this);
        Trigger = std::move(newTrigger);
        Registry().AddUIItem(*this);
    }

    T Trigger{};

protected:
    void OnCreate() override {
        if (_runInAwake) Registry().AddUIItem(*this);
    }
    void OnDestroy() override { Registry().RemoveUIItem(*this); }

private:
    static UINoticeManager<T>& Registry() { return UINoticeManager<T>::Instance(); }

    bool _runInAwake = true;
};

/// The game's badge.
class UIZeltoNoticeItem : public UINoticeItem<std::string> {};
