/*
 * Paints small pictures on a real OpenGL device behind an offscreen window and checks single
 * pixels of the result. Draw turns a bitmap into a sprite on the list, and Paint finishes the list
 * and captures it, so a test that paints again resets the list first. Several tests also compare
 * Gpu::TextureBytes before and after, to see what stays on the device. Rows of a captured picture
 * count from the top, while y in the list counts from the bottom.
 */
#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_shapes.h"
#include "engine/render/texture.h"
#include "platform/window.h"

// The OpenGL driver does not pass the leak checker.
#ifndef DASKOR_SANITIZE

namespace {

constexpr Rgba kOpaqueBlack{0, 0, 0, 255};
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};

class Painting : public testing::Test {
protected:
    Painting() { list.Reset({16, 16}, 1); }

    void Draw(Bitmap pixels, Rect rect, Rgba tint = kOpaqueWhite) {
        DrawSprite(list, *Sprite::Whole(Texture::From(std::move(pixels)), {}), {}, rect, tint);
    }

    Bitmap Paint() {
        list.Finish();
        return painter.Capture(list);
    }

    // The order matters: the device needs the window and the painter needs the device, and members
    // are destroyed in reverse.
    Window window{"Test", Window::Mode::Offscreen};
    Gpu gpu{window};
    Painter painter{gpu};
    DrawList list;
};

// Enlarging the dot mixes it with the clear pixels around it. If their black got into the mix, the
// edge would come out darker than the white behind it.
TEST_F(Painting, AWhiteShapeOnWhiteHasNoDarkFringe) {
    Bitmap dot(3, 3);
    dot.At(1, 1) = kOpaqueWhite;
    list.Fill(kWhite);
    Draw(dot, {0, 0, 16, 16});

    const Bitmap picture = Paint();
    for (const Rgba pixel : picture.Pixels()) ASSERT_GE(pixel.r, 254);
}

TEST_F(Painting, ThinLinesDoNotVanishAtAQuarterOfTheirSize) {
    Bitmap stripes(64, 64, kOpaqueBlack);
    // One column in four is white and the picture shrinks to a quarter, so each pixel should
    // average 255 / 4, about 64. Reading a single texel would give 0 or 255.
    for (int x = 0; x < 64; x += 4) stripes.Paste(Bitmap(1, 64, kOpaqueWhite), x, 0);
    Draw(stripes, {0, 0, 16, 16});

    EXPECT_NEAR(Paint().At(8, 8).r, 64, 2);
}

TEST_F(Painting, BlendsAddsGraysAndClipsWithTheOriginAtTheBottomLeft) {
    list.Fill({0, 0, 1, 1});
    // Red at 0.2 over full blue gives 255 * 0.2 = 51 red and 255 * 0.8 = 204 blue. The additive
    // square next to it keeps all of the blue.
    Draw(Bitmap(1, 1, kRed), {0, 0, 8, 8}, Tint(kWhite.WithAlpha(0.2f)));
    Draw(Bitmap(1, 1, kRed), {8, 0, 8, 8}, Tint(kWhite, BlendMode::Additive));
    list.PushClip({0, 8, 8, 8});
    list.SetGrayscale(true);
    Draw(Bitmap(1, 1, kRed), {0, 0, 16, 16});

    const Bitmap picture = Paint();
    // Row 8 from the top is y 7 in the list, the upper edge of the two lower squares; row 7 is the
    // first one inside the clip.
    EXPECT_EQ(picture.At(7, 8), (Rgba{51, 0, 204, 255}));
    EXPECT_EQ(picture.At(8, 8), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(picture.At(7, 7), kRed.Gray());
    EXPECT_EQ(picture.At(8, 7), (Rgba{0, 0, 255, 255}));
}

TEST_F(Painting, MasksNestAndInvert) {
    Bitmap leftHalf(16, 1);
    leftHalf.Paste(Bitmap(8, 1, kOpaqueWhite), 0, 0);
    // What is drawn after BeginMask is the shape, and what is drawn after BeginMasked is cut by
    // it, with true keeping the outside. The outer mask leaves the left half and the inner one
    // removes the lower half, so red stays only in the upper left.
    list.BeginMask();
    Draw(leftHalf, {0, 0, 16, 16});
    list.BeginMasked(false);
    list.BeginMask();
    Draw(Bitmap(1, 1, kOpaqueWhite), {0, 0, 16, 8});
    list.BeginMasked(true);
    Draw(Bitmap(1, 1, kRed), {0, 0, 16, 16});
    list.EndMask();
    list.EndMask();

    const Bitmap picture = Paint();
    EXPECT_EQ(picture.At(4, 4), kRed);
    EXPECT_EQ(picture.At(12, 4), kOpaqueBlack);
    EXPECT_EQ(picture.At(4, 12), kOpaqueBlack);
}

TEST_F(Painting, AnInvertedMaskOfQuadsCutsAllOfThemOutWithOneLayer) {
    list.BeginMask();
    Draw(Bitmap(1, 1, kOpaqueWhite), {0, 0, 4, 16});
    // Overlaps the first strip between x 2 and 4. Pixel 3 is covered twice and must still be cut
    // out, not turned visible again.
    Draw(Bitmap(1, 1, kOpaqueWhite), {2, 0, 4, 16});
    Draw(Bitmap(1, 1, kOpaqueWhite), {12, 0, 4, 16});
    list.BeginMasked(true);
    Draw(Bitmap(1, 1, kRed), {0, 0, 16, 16});
    list.EndMask();
    const int64_t before = Gpu::TextureBytes();

    const Bitmap picture = Paint();
    for (const int x : {1, 3, 5, 13}) EXPECT_EQ(picture.At(x, 8), kOpaqueBlack) << x;
    for (const int x : {7, 10}) EXPECT_EQ(picture.At(x, 8), kRed) << x;
    const int64_t layer = 16 * 16 * 4;
    EXPECT_GE(Gpu::TextureBytes() - before, layer);
    // A layer takes 16 * 16 * 4 = 1024 bytes, so this leaves room for one layer and the tiny
    // textures but not for a second.
    EXPECT_LT(Gpu::TextureBytes() - before, 2 * layer) << "kept layers";

    // A plain colour is cut on a layer of half the width and height.
    list.Reset({16, 16}, 1);
    list.BeginMask();
    // The strips begin and end at even x, so they fall on whole pixels of the smaller layer and
    // the cut stays sharp.
    Draw(Bitmap(1, 1, kOpaqueWhite), {0, 0, 6, 16});
    Draw(Bitmap(1, 1, kOpaqueWhite), {12, 0, 4, 16});
    list.BeginMasked(true);
    list.AddRect(nullptr, {}, {0, 0, 16, 16}, {}, kRed);
    list.EndMask();
    const Bitmap plain = Paint();
    for (const int x : {1, 3, 14}) EXPECT_EQ(plain.At(x, 8), kOpaqueBlack) << x;
    for (const int x : {8, 9}) EXPECT_EQ(plain.At(x, 8), kRed) << x;
    // A layer of 8 by 8 takes 256 bytes. Staying below 512 over the same starting count also means
    // that the full layer of the first picture has been released.
    EXPECT_LT(Gpu::TextureBytes() - before, layer / 2) << "kept layers";
}

TEST_F(Painting, ShowsWhatIsWrittenToOrClearedFromATextureAfterItsFirstUse) {
    const auto page = Texture::MakeStencilPage(16);
    const auto paintPage = [&] {
        list.Reset({16, 16}, 1);
        list.AddRect(page.get(), {}, {0, 0, 16, 16}, {}, kOpaqueWhite);
        return Paint();
    };
    // Puts the page on the device while it is still empty, so the writes that follow have to reach
    // a texture already in use.
    paintPage();
    page->Write(Bitmap(1, 1, kOpaqueWhite), 3, 9);
    // A second write before the next picture, far from the first; both must arrive, not just the
    // latest.
    page->Write(Bitmap(1, 1, kOpaqueWhite), 5, 2);

    const Bitmap picture = paintPage();
    EXPECT_EQ(picture.At(3, 9), kOpaqueWhite);
    EXPECT_EQ(picture.At(5, 2), kOpaqueWhite);

    page->Clear();
    // Written after the clear but before painting, so the clear must remove the old pixels without
    // taking this one along.
    page->Write(Bitmap(1, 1, kOpaqueWhite), 8, 4);
    const Bitmap cleared = paintPage();
    EXPECT_EQ(cleared.At(3, 9), kOpaqueBlack);
    EXPECT_EQ(cleared.At(5, 2), kOpaqueBlack);
    EXPECT_EQ(cleared.At(8, 4), kOpaqueWhite);
}

TEST_F(Painting, AnIdlePageLeavesTheDeviceAndComesBackFromItsFile) {
    const SpritePtr white = RequireSprite("ui/white");
    const auto paintWhite = [&] {
        list.Reset({16, 16}, 1);
        DrawSprite(list, *white, {}, {0, 0, 16, 16}, kOpaqueWhite);
        return Paint().At(8, 8);
    };
    EXPECT_EQ(paintWhite(), kOpaqueWhite);
    const int64_t withPage = Gpu::TextureBytes();

    // The first call spares the page because the last frame used it; by the second it has gone a
    // frame without use and is dropped.
    Texture::ForgetIdlePages(1);
    EXPECT_EQ(Gpu::TextureBytes(), withPage) << "it was painted in the last frame";
    Texture::ForgetIdlePages(1);
    // The drop must exceed four bytes for each pixel of the page, so anything stored beside the
    // plain pixels has to go too.
    EXPECT_LT(Gpu::TextureBytes(), withPage - white->texture->Width() * white->texture->Height() * 4);
    EXPECT_EQ(paintWhite(), kOpaqueWhite);
}

TEST_F(Painting, GraysOneSpriteOfAPageWithoutCopyingThePage) {
    const SpritePtr button = RequireSprite("ui/button_green");
    const auto paintButton = [&](bool isGray) {
        list.Reset({16, 16}, 1);
        list.SetGrayscale(isGray);
        DrawSprite(list, *button, {}, {0, 0, 16, 16}, kOpaqueWhite);
        return Paint().At(8, 8);
    };
    // Painted in colour first, so the page is already on the device and the count below sees only
    // what graying adds.
    const Rgba colour = paintButton(false);
    const int64_t before = Gpu::TextureBytes();

    const Rgba gray = paintButton(true);

    // Guards the test itself: a pixel that was gray to begin with would prove nothing.
    EXPECT_NE(colour, colour.Gray());
    EXPECT_NEAR(gray.r, colour.Gray().r, 2);
    EXPECT_EQ(gray.r, gray.b);
    // Less than one whole page was added, so the page was not copied to gray a single sprite.
    EXPECT_LT(Gpu::TextureBytes() - before,
              int64_t{button->texture->Width()} * button->texture->Height() * 4);
    // The sprite is looked up by its original even though it is now painted from a gray copy.
    EXPECT_TRUE(list.Find(*button).at(0).isGray);

    // Each sprite grayed later goes onto the same gray page, and the ones before it are still found.
    const SpritePtr other = RequireSprite("ui/button_purple");
    list.Reset({16, 16}, 1);
    list.SetGrayscale(true);
    DrawSprite(list, *button, {}, {0, 0, 8, 16}, kOpaqueWhite);
    DrawSprite(list, *other, {}, {8, 0, 8, 16}, kOpaqueWhite);
    Paint();
    EXPECT_TRUE(list.Find(*button).at(0).isGray);
    EXPECT_TRUE(list.Find(*other).at(0).isGray);
}

}  // namespace

#endif
