// One request for a toast.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/sprite.h"

/// Picks the colour of the text.
NAMED_ENUM(AlertType, Normal, Error);

/// Only stacked toasts show sprites.
using AlertEntry = std::variant<std::string, SpritePtr>;

struct AlertData {
    std::vector<AlertEntry> data;
    AlertType type = AlertType::Normal;
};
