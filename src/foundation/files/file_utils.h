// Clearing and searching folders, and whole text files. What the system refuses is thrown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where the game may write, without a closing separator.
std::string DataFolder();

/// None of these follows a link that lies in the folder, and a missing folder is left alone.
namespace FileIOUtils {

void ClearDirectory(const std::string& path);
/// Leaves the subfolders.
void ClearFileInTopDirectory(const std::string& path);
/// The path of a file anywhere under the folder whose name is `fileName` and fits `searchPattern`,
/// in which "*" and "?" are wildcards.
std::optional<std::string> FindFileInDirectory(const std::string& path, std::string_view searchPattern,
                                               const std::string& fileName);

}  // namespace FileIOUtils

namespace FileSaving {

/// As UTF-16, little-endian, with a byte-order mark.
void Save(const std::string& path, std::string_view txt);
/// Read by its byte-order mark, or else as UTF-8. Nothing when there is no such file.
std::optional<std::string> Load(const std::string& path);

}  // namespace FileSaving
