/*
 * Checks the shapes and the batching of a DrawList without any graphics device, by reading back
 * the quads, runs and batches it has collected. The fixture supplies a list of 1000 by 1000 and
 * two sprites, and the tests draw into it and compare positions, texture coordinates and areas.
 * Finish is called before draw calls and batches are read.
 */
#include "engine/render/draw_list.h"

#include <cmath>

#include <gmock/gmock.h>

#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_shapes.h"
#include "engine/render/texture.h"

namespace {

class Drawing : public testing::Test {
protected:
    Drawing() { list.Reset({1000, 1000}, 1); }

    // Every call makes a texture of its own, so panel and label can never share a batch.
    static Sprite Blank() { return *Sprite::Whole(Texture::From(Bitmap(40, 20)), {0, 0}); }
    void Draw(const Sprite& sprite, Rect rect) { DrawSprite(list, sprite, {}, rect, Tint(kWhite)); }

    // Half the cross product of its diagonals is the area of a quad, even of one squeezed into a
    // triangle. Overlapping quads count twice, so an exact total also shows that the pieces do not
    // overlap.
    float CoveredArea() const {
        float twice = 0;
        for (const Quad& quad : list.Quads()) {
            const Vec2 a = quad[2].position - quad[0].position, b = quad[3].position - quad[1].position;
            twice += std::abs(a.x * b.y - a.y * b.x);
        }
        return twice / 2;
    }

    DrawList list;
    Sprite panel = Blank();
    Sprite label = Blank();
};

TEST_F(Drawing, SharesADrawCallOnlyWhereTheOrderCannotShow) {
    // The pairs stand 200 apart and are 150 wide, so no label lies on another pair's panel. All
    // the panels can go first and all the labels second.
    for (float x = 0; x < 1000; x += 200) {
        Draw(panel, {x, 0, 150, 100});
        Draw(label, {x + 10, 10, 100, 50});
    }
    // Lies over the first label, so it cannot join the other panels and needs a third call.
    Draw(panel, {0, 0, 50, 50});
    list.Finish();

    ASSERT_EQ(list.DrawCalls(), 3);
    EXPECT_EQ(list.Batches()[0].texture, panel.texture);
    EXPECT_EQ(list.Batches()[1].texture, label.texture);
    EXPECT_EQ(list.Batches()[2].texture, panel.texture);
}

TEST_F(Drawing, DropsWhatCannotShowAndNestsClips) {
    // Ends exactly at the left edge of the screen, so nothing of it shows.
    Draw(panel, {-100, 0, 100, 100});
    Draw(panel, {NAN, 0, 100, 100});
    DrawSprite(list, panel, {}, {0, 0, 100, 100}, Tint(kWhite.WithAlpha(0)));
    list.PushClip({0, 0, 500, 500});
    list.PushClip({400, 400, 500, 500});
    // Inside the inner clip but outside the outer one. Nested clips intersect, here to the square
    // from 400 to 500, so this is dropped, while the same rectangle is kept once both clips are
    // gone.
    Draw(panel, {600, 600, 10, 10});
    Draw(panel, {450, 450, 100, 100});
    list.PopClip();
    list.PopClip();
    Draw(panel, {600, 600, 10, 10});
    list.Finish();

    EXPECT_EQ(list.Quads().size(), 2u);
    ASSERT_EQ(list.DrawCalls(), 2);
    EXPECT_EQ(list.Batches()[0].clip, (Rect{400, 400, 100, 100}));
}

TEST_F(Drawing, SlicedBordersKeepTheirSizeUntilTheyNoLongerFit) {
    // The order is left, low y, right, high y, as the first and last parts below show.
    panel.border = {10, 4, 20, 6};
    DrawSliced(list, panel, {}, {0, 0, 300, 100}, Tint(kWhite));
    // The side borders need 10 + 20 = 30 but have 15, so they shrink by half to 5 and 10. No
    // middle column is left, which makes 6 parts instead of 9.
    DrawSliced(list, panel, {}, {500, 0, 15, 100}, Tint(kWhite));
    list.Finish();

    const auto parts = list.Find(panel);
    ASSERT_EQ(parts.size(), 9u + 6u);
    EXPECT_EQ(parts[0].bounds, (Rect{0, 0, 10, 4}));
    EXPECT_EQ(parts[8].bounds, (Rect{280, 94, 20, 6}));
    // The right border is 20 of the texture's 40 pixels, so it starts halfway.
    EXPECT_EQ(list.Quads()[8][0].uv.x, 0.5f);
    EXPECT_EQ(parts[9].bounds, (Rect{500, 0, 5, 4}));
    EXPECT_EQ(CoveredArea(), 315 * 100);
}

TEST_F(Drawing, TilesAndFillsCoverExactlyTheirShare) {
    // Tiles of 40 by 20 need three columns and two rows here. The last one is cut to 20 by 10,
    // half of the texture each way.
    DrawTiled(list, panel, {}, {0, 0, 100, 30}, Tint(kWhite));
    EXPECT_EQ(list.Quads().size(), 6u);
    EXPECT_EQ(list.Quads().back()[2].uv, Vec2(0.5f, 0.5f));
    EXPECT_EQ(CoveredArea(), 3000);

    // A true flag starts the fill from the opposite end or turns it the other way. Radial fills
    // start at the top and go clockwise, so half of one is the right side; a quarter turned the
    // other way is the upper left, as y grows upwards.
    const std::pair<SpriteFill, Rect> fills[] = {
        {{FillMethod::Horizontal, 0.25f}, {0, 0, 25, 100}},
        {{FillMethod::Vertical, 0.25f, true}, {0, 75, 100, 25}},
        {{FillMethod::Radial, 0.5f}, {50, 0, 50, 100}},
        {{FillMethod::Radial, 0.25f, true}, {0, 50, 50, 50}},
    };
    for (const auto& [fill, shown] : fills) {
        list.Reset({1000, 1000}, 1);
        DrawFilled(list, panel, {}, {0, 0, 100, 100}, Tint(kWhite), fill);
        const DrawList::Run& run = list.Runs()[0];
        EXPECT_LT(glm::distance(run.min, shown.Min()) + glm::distance(run.max, shown.Max()), 0.01f);
        EXPECT_NEAR(CoveredArea(), shown.width * shown.height, 0.1f);
    }
}

TEST(SpriteAtlas, GivesOneSpriteANameAndReportsMisses) {
    EXPECT_EQ(RequireSprite("ui/white"), SpriteAtlas::Named("ui")->GetSprite("white"));
    // A miss gives an empty result here, whereas asking for an atlas that does not exist throws.
    for (const char* path : {"", "white", "ui/nothing", "nowhere/white"})
        EXPECT_FALSE(FindSprite(path)) << path;
    EXPECT_THAT([] { SpriteAtlas::Named("nowhere"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("nowhere.json")));
}

}  // namespace
