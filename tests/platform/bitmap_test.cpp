/*
 * Checks that pictures survive encoding, cropping and reading from page files, and that errors
 * name the file concerned. A Bitmap holds straight alpha, while a page file stores premultiplied
 * texels that Crop converts back. WritePage builds page files by hand, so tests can also make ones
 * whose length does not fit their header.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <fstream>
#include <tuple>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Bitmap, SurvivesAPngRoundTripWithItsAlpha) {
    Bitmap picture(3, 2, {10, 20, 30, 255});
    // One pixel that is off the diagonal and partly transparent would reveal swapped axes or a
    // lost alpha.
    picture.At(2, 1) = {200, 100, 50, 7};

    const std::string png = picture.EncodePng();
    const std::optional<Bitmap> decoded = Bitmap::Decode(png);

    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), picture.Size());
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));
    // Thirty bytes end inside the PNG's first chunk, which runs to byte 33, so even the header is
    // incomplete.
    for (const std::string& broken : {std::string(), std::string("<html>"), png.substr(0, 30)}) {
        EXPECT_FALSE(Bitmap::Decode(broken));
    }
}

TEST(Bitmap, FileErrorsNameTheFile) {
    const auto namesIt = ThrowsMessage<std::runtime_error>(HasSubstr("nowhere/lost.png"));
    EXPECT_THAT([] { Bitmap::Load("nowhere/lost.png"); }, namesIt);
    EXPECT_THAT([] { Bitmap::SizeOfPng("nowhere/lost.png"); }, namesIt);
    EXPECT_THAT([] { Bitmap(1, 1).SavePng("nowhere/lost.png"); }, namesIt);
}

TEST(Bitmap, CropsPastItsEdgesAsClear) {
    Bitmap picture(2, 2);
    picture.At(0, 1) = {1, 2, 3, 4};

    // The crop covers columns -1 and 0 and rows 1 and 2. Just (0, 1) lies in the picture, and it
    // lands at (1, 0) of the part, the second pixel in row order.
    const Bitmap part = picture.Crop({-1, 1, 2, 2});

    EXPECT_THAT(std::vector(part.Pixels().begin(), part.Pixels().end()),
                testing::ElementsAre(Rgba{}, Rgba{1, 2, 3, 4}, Rgba{}, Rgba{}));
}

/// Writes a page of `size` as the asset build does, with `texels` after the header.
std::string WritePage(const std::string& name, glm::ivec2 size, uint32_t levels,
                      const std::vector<Rgba>& texels) {
    const std::string path = testing::TempDir() + name;
    const uint32_t header[3] = {static_cast<uint32_t>(size.x), static_cast<uint32_t>(size.y), levels};
    // The stream is a temporary, so the file is flushed and closed before the path is returned.
    std::ofstream(path, std::ios::binary)
        .write("DPAG", 4)
        .write(reinterpret_cast<const char*>(header), sizeof header)
        .write(reinterpret_cast<const char*>(texels.data()), static_cast<std::streamsize>(texels.size() * 4));
    return path;
}

TEST(PageFile, ReadsItsTexelsAndHalfSizeAndGivesStraightAlphaBack) {
    // Eight texels for the page and two for its half size, one after the other. Index 5 is row 1
    // times 4 plus column 1, and index 9 is the second after the first eight.
    std::vector<Rgba> texels(4 * 2 + 2 * 1, Rgba{0, 0, 0, 0});
    texels[5] = {100, 50, 0, 200};  // (1, 1), premultiplied
    texels[9] = {7, 7, 7, 255};     // the half size's second texel

    const PageFile page(WritePage("page.page", {4, 2}, 2, texels));

    EXPECT_EQ(page.GetHeader().size, glm::ivec2(4, 2));
    ASSERT_EQ(page.HalfSize().size(), 2u);
    EXPECT_EQ(page.HalfSize()[1], (Rgba{7, 7, 7, 255}));
    // Dividing by alpha gives 100 * 255 / 200 = 127.5 and 50 * 255 / 200 = 63.75, both rounded
    // down.
    EXPECT_EQ(page.Crop({1, 1, 2, 2}).At(0, 0), (Rgba{127, 63, 0, 200}));
    EXPECT_EQ(page.Crop({1, 1, 2, 2}).At(0, 1), Rgba{}) << "below the page is clear";
}

TEST(PageFile, RefusesABrokenPageByName) {
    // A 4 by 2 page needs exactly 8 texels with one level and 10 with two, so one too many is
    // refused like one too few.
    for (const auto& [name, levels, texelCount] : {std::tuple{"short.page", 1u, 7},
                                                   {"long.page", 1u, 9},
                                                   {"no_half_size.page", 2u, 8},
                                                   {"levels.page", 3u, 8}}) {
        const std::string path = WritePage(name, {4, 2}, levels, std::vector<Rgba>(texelCount));
        EXPECT_THAT([&] { PageFile page(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(name)));
    }
    EXPECT_THAT([] { PageFile::ReadHeader("nowhere/lost.page"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("nowhere/lost.page")));
}

}  // namespace
