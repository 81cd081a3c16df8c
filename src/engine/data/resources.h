// The built-in resources: files under the asset folders, found by their relative path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace Resources {

/// An earlier folder hides the same path in a later one.
void SetFolders(std::vector<std::string> folders);

/// The full path of a resource. A path that is absolute or climbs with ".." finds nothing.
std::optional<std::string> Locate(std::string_view path);

std::optional<std::string> Read(std::string_view path);

/// Throws a `DataError` when the file is missing or broken. For a record:
/// `FromJson<Catalogue>(Resources::ReadJson("catalogue.json"))`.
JsonValue ReadJson(std::string_view path);

/// The sorted names of the files anywhere under `folder` that end in `extension`, without either.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Resources
