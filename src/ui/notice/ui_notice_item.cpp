/*
 * Turns a notice record into the look of a badge: whether its object is active, the number if it
 * has a text, and the sprite of its status.
 */
#include "ui/notice/ui_notice_item.h"

#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"

void UINoticeBadge::Describe(Fields<UINoticeBadge>& fields) {
    fields.Base<Component>();
    fields.Required("_imgIcon", &UINoticeBadge::_imgIcon);
    fields.Optional("_txt", &UINoticeBadge::_txt);
    fields.Optional("_sprGreen", &UINoticeBadge::_sprGreen);
    fields.Optional("_sprYellow", &UINoticeBadge::_sprYellow);
    fields.Optional("_sprRed", &UINoticeBadge::_sprRed);
}

void UINoticeBadge::Show(const NoticeInfo* info) {
    // A missing record and a status of `None` both hide the badge, but the latter still updates
    // the text and leaves the old sprite.
    GetObject().SetActive(info && info->Status != NoticeStatus::None);
    if (!info) return;
    if (_txt) _txt->SetText(std::to_string(info->Number));
    switch (info->Status) {
        case NoticeStatus::None: break;
        case NoticeStatus::Green: _imgIcon->SetSprite(_sprGreen); break;
        case NoticeStatus::Yellow: _imgIcon->SetSprite(_sprYellow); break;
        case NoticeStatus::Red: _imgIcon->SetSprite(_sprRed); break;
    }
}
