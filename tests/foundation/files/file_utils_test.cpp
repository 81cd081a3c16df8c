/*
 * Checks how text files are written and read back, how a file is searched for by pattern and name,
 * and how folders are emptied, on real files in the test's data folder.
 */
#include "foundation/files/file_utils.h"

#include <filesystem>
#include <fstream>

#include "foundation/foundation_test.h"

namespace fs = std::filesystem;

namespace {

using Files = FoundationTest;

TEST_F(Files, HoldTextAsUtf16) {
    const std::string path = DataFolder() + "/note.txt";
    EXPECT_EQ(FileSaving::Load(path), std::nullopt);
    FileSaving::Save(path, "aế🐭");
    std::ifstream file(path, std::ios::binary);
    // The mark FF FE comes first, then low byte before high: 61 00 for the letter a, BF 1E for
    // U+1EBF and the pair D83D DC2D for U+1F42D. The length 10 is given because the text holds a
    // zero byte.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
              std::string("\xff\xfe\x61\0\xbf\x1e\x3d\xd8\x2d\xdc", 10));
    EXPECT_EQ(FileSaving::Load(path), "aế🐭");
    // Saving does not create missing folders.
    EXPECT_THROW(FileSaving::Save(DataFolder() + "/no/folder", ""), std::runtime_error);
}

TEST_F(Files, AreFoundAndClearedWithoutFollowingLinks) {
    const std::string top = DataFolder() + "/top";
    const std::string outside = DataFolder() + "/outside";
    for (const std::string& folder : {top + "/sub", outside}) fs::create_directories(folder);
    for (const std::string& file : {top + "/a.txt", top + "/sub/b[1].txt", outside + "/keep.txt"})
        FileSaving::Save(file, "");
    fs::create_directory_symlink(outside, top + "/link");

    // Brackets in a pattern stand for themselves. Read as a character set, [1] would not match the
    // name b[1].txt.
    EXPECT_EQ(FileIOUtils::FindFileInDirectory(top, "?[1].*", "b[1].txt"), top + "/sub/b[1].txt");
    EXPECT_EQ(FileIOUtils::FindFileInDirectory(top, "*.png", "a.txt"), std::nullopt);
    EXPECT_EQ(FileIOUtils::FindFileInDirectory(top, "*", "keep.txt"), std::nullopt);

    FileIOUtils::ClearFileInTopDirectory(top);
    EXPECT_FALSE(fs::exists(top + "/a.txt"));
    EXPECT_TRUE(fs::exists(top + "/sub/b[1].txt"));
    // Removes subfolders and the link as well, but keeps the folder itself. A folder that does not
    // exist is accepted.
    FileIOUtils::ClearDirectory(top);
    FileIOUtils::ClearDirectory(top + "/missing");
    EXPECT_TRUE(fs::is_empty(top));
    EXPECT_TRUE(fs::exists(outside + "/keep.txt"));
}

}  // namespace
