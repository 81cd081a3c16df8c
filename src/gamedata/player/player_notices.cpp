/*
 * Turns a lit flag into a red or cleared notice filed under the key's name, and a refusal into an
 * error alert.
 */
#include "gamedata/player/player_notices.h"

#include "ui/notice/ui_notice_manager.h"
#include "ui/ui_manager.h"

void PlayerNotices::SetBadge(NoticeKey key, bool isLit) {
    UINoticeManager<std::string>::Instance().UpdateInfo(EnumName(key),
                                                        isLit ? NoticeStatus::Red : NoticeStatus::None, 0);
}

void PlayerNotices::ShowRefusal(const std::string& message) {
    UIManager::ShowAlertMessage(message, AlertType::Error);
}
