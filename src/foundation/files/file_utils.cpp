/*
 * Clears and searches folders, and stores text as UTF-16 with a byte order mark. `Save` splits
 * UTF-8 text into characters, decodes each with `CodePointOf` and writes it as one or two 16-bit
 * units. `Load` hands the raw bytes to `Utf8::FromFileBytes`.
 */
#include "foundation/files/file_utils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <fnmatch.h>

#include "engine/core/runtime.h"
#include "foundation/utils/utf8.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::directory_entry> EntriesOf(const std::string& folder) {
    if (!fs::is_directory(folder)) return {};
    // Collected in full before the callers delete anything, so that no directory is changed while
    // it is being walked.
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

// Needs at least one byte. The shift leaves the payload bits of the lead byte, and each further
// byte adds six: E2 82 AC gives 2, then 0x82, then 0x20AC. A lone byte from 0x80 up becomes the
// replacement character.
char32_t CodePointOf(std::string_view character) {
    constexpr char32_t kReplacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1) return lead < 0x80 ? lead : kReplacement;
    char32_t point = lead & (0x7f >> character.size());
    for (const char next : character.substr(1)) point = point << 6 | (next & 0x3f);
    return point <= 0x10ffff ? point : kReplacement;
}

}  // namespace

std::string DataFolder() {
    std::string folder = Runtime::Get().SaveFolder();
    if (folder.ends_with('/')) folder.pop_back();
    return folder;
}

void FileIOUtils::ClearDirectory(const std::string& path) {
    for (const fs::directory_entry& entry : EntriesOf(path)) fs::remove_all(entry);
}

void FileIOUtils::ClearFileInTopDirectory(const std::string& path) {
    for (const fs::directory_entry& entry : EntriesOf(path)) {
        // A link to a directory counts as a directory here and stays.
        if (!entry.is_directory()) fs::remove(entry);
    }
}

std::optional<std::string> FileIOUtils::FindFileInDirectory(const std::string& path,
                                                            std::string_view searchPattern,
                                                            const std::string& fileName) {
    std::string wildcards;
    for (const char c : searchPattern) {
        // `fnmatch` would read these two as special, so they are escaped; `*` and `?` remain
        // wildcards.
        if (c == '[' || c == '\\') wildcards += '\\';
        wildcards += c;
    }
    // The pattern is tested once against the wanted name, not against the files. If it does not
    // fit, the walk is spared.
    if (!fs::is_directory(path) || fnmatch(wildcards.c_str(), fileName.c_str(), 0) != 0) return std::nullopt;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file() && entry.path().filename() == fileName) return entry.path().string();
    }
    return std::nullopt;
}

void FileSaving::Save(const std::string& path, std::string_view txt) {
    std::ofstream file(path, std::ios::binary);
    const auto put = [&file](char32_t unit) {
        // The low byte goes first, so the mark 0xfeff lands in the file as FF FE.
        file.put(static_cast<char>(unit)).put(static_cast<char>(unit >> 8));
    };
    put(0xfeff);
    for (const std::string_view character : Utf8::Characters(txt)) {
        const char32_t point = CodePointOf(character);
        if (point < 0x10000) {
            put(point);
        } else {
            // Points beyond 16 bits take a surrogate pair: 0x1F600 becomes 0xD83D and 0xDE00.
            put(0xd800 + ((point - 0x10000) >> 10));
            put(0xdc00 + (point & 0x3ff));
        }
    }
    file.close();
    // A stream stays failed after an error, so this one test covers opening, writing and closing.
    if (!file) throw std::runtime_error("Cannot write " + path);
}

std::optional<std::string> FileSaving::Load(const std::string& path) {
    // A missing file is an ordinary empty answer, while one that exists but cannot be opened
    // throws.
    if (!fs::is_regular_file(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path);
    return Utf8::FromFileBytes(std::string(std::istreambuf_iterator<char>(file), {}));
}
