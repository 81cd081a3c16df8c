/*
 * Reads the levels once, starts at the last and clamps later choices, so that `_level` can index
 * `_levels` unchecked.
 */
#include "engine/render/quality.h"

#include <algorithm>

#include "engine/data/resources.h"

Quality::Quality() {
    const JsonValue json = Resources::ReadJson("quality.json");
    _levels = FromJson<std::vector<Settings>>(json);
    if (_levels.empty()) json.Fail("expected at least one level");
    _level = LevelCount() - 1;
}

void Quality::SetLevel(int level) {
    _level = std::clamp(level, 0, LevelCount() - 1);
}
