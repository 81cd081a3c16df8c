// How the save parts speak to the player: all that they need of the interface.
#pragma once

#include <string>

#include "gamedata/define/enums.h"

namespace PlayerNotices {

/// Lights or clears the red badges of that key.
void SetBadge(NoticeKey key, bool isLit);
/// An error toast.
void ShowRefusal(const std::string& message);

}  // namespace PlayerNotices
