#include "platform/bitmap.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Bitmap, SurvivesAPngRoundTripWithItsAlpha) {
    Bitmap picture(3, 2, {10, 20, 30, 255});
    picture.At(2, 1) = {200, 100, 50, 7};

    const std::string png = picture.EncodePng();
    const std::optional<Bitmap> decoded = Bitmap::Decode(png);

    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), picture.Size());
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));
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

    const Bitmap part = picture.Crop({-1, 1, 2, 2});

    EXPECT_THAT(std::vector(part.Pixels().begin(), part.Pixels().end()),
                testing::ElementsAre(Rgba{}, Rgba{1, 2, 3, 4}, Rgba{}, Rgba{}));
}

}  // namespace
