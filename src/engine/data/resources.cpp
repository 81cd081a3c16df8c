#include "engine/data/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> assetFolders;

bool StaysInside(const fs::path& path) {
    return path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

}  // namespace

void Resources::SetFolders(std::vector<std::string> folders) {
    assetFolders = std::move(folders);
}

std::optional<std::string> Resources::Locate(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const std::string& folder : assetFolders) {
        const fs::path file = fs::path(folder) / path;
        std::error_code ignored;
        if (fs::is_regular_file(file, ignored)) return file.string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path) {
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

JsonValue Resources::ReadJson(std::string_view path) {
    const auto text = Read(path);
    if (!text) throw DataError(fmt::format("{}: no such file", path));
    return JsonValue::Parse(*text, path);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> names;
    for (const std::string& assetFolder : assetFolders) {
        const fs::path top = fs::path(assetFolder) / folder;
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(top, missing)) {
            if (entry.path().extension() != extension) continue;
            names.insert(entry.path().lexically_relative(top).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}
