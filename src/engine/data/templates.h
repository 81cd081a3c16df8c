// Object trees read from JSON, to be copied with `Instantiate`. docs/templates.md gives the format.
#pragma once

#include <string_view>

#include "engine/core/scene_object.h"

/// Each throws a `DataError` that names the file and the place in it.
namespace Templates {

/// "templates/<name>.json", read once. A template is never active, and is shared: change only copies.
Ref<SceneObject> Get(std::string_view name);

/// "scenes/<name>.json", read once.
Ref<SceneObject> GetScene(std::string_view name);

bool Exists(std::string_view name);

/// A template that has no file.
Ref<SceneObject> Build(const JsonValue& json);

}  // namespace Templates
