/*
 * Runs the real atlas packer on small SVG sheets and checks the index, the pages and the error
 * messages it leaves. `Pack` goes through the steps of the build in a folder of the test's own,
 * then `Index` and `TexelOf` read the results back from disk. Each test therefore has to pack
 * before it reads, and a second `Pack` in one test meets the files of the first.
 */
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "assets/shell.h"
#include "platform/bitmap.h"
#include "platform/folders.h"

namespace {

using nlohmann::json;

class AtlasPacker : public testing::Test {
protected:
    AtlasPacker() {
        std::filesystem::create_directories(folder);
        WriteSvg("shared", R"(<style>.red { fill: #f00 }</style><circle id="dot" r="3"/>)");
    }

    ~AtlasPacker() override { std::filesystem::remove_all(folder); }

    /// Builds an atlas of sheets named sheet0.svg, sheet1.svg, ... as the asset build does.
    Outcome Pack(const std::vector<std::string>& sheets) {
        // Elements 1 and 2, the shared sheet's option and path, are reused below for the layout of
        // each sheet.
        std::vector<std::string> pack = {packer, "--shared", folder + "shared.svg", "pack",
                                         folder + "a.json"};
        for (int number = 0; const std::string& content : sheets) {
            const std::string sheet = WriteSvg(fmt::format("sheet{}", number++), content);
            const Outcome laidOut =
                RunProgram({packer, pack[1], pack[2], "layout", sheet + ".layout", sheet});
            // Returned at once, so that the caller sees the message of the failed layout and not
            // that of a later step.
            if (!laidOut.succeeded) return laidOut;
            RunProgram({"rsvg-convert", sheet + ".layout", "--output", sheet + ".png"});
            pack.insert(pack.end(), {sheet, sheet + ".png"});
        }
        return RunProgram(pack);
    }

    json Index() const { return json::parse(std::ifstream(folder + "a.json")); }

    /// Premultiplied, as stored; counted from the sprite's top left corner, in the half-size copy if asked.
    Rgba TexelOf(const char* sprite, int x, int y, bool inHalfSize = false) const {
        // Texels lie row by row. For a sprite at (10, 4) on a page 64 wide, texel (3, 1) is number
        // (4 + 1) * 64 + 10 + 3 = 333; in the half-size copy it is (2 + 1) * 32 + 5 + 3 = 104.
        // Negative `x` and `y` reach the margin around the sprite.
        const json described = Index()["sprites"][sprite];
        const PageFile page(folder + Index()["pages"][described["page"].get<size_t>()].get<std::string>());
        const int scale = inHalfSize ? 2 : 1;
        const int width = page.GetHeader().size.x / scale;
        const size_t at = (described["rect"][1].get<int>() / scale + y) * width +
                          described["rect"][0].get<int>() / scale + x;
        return (inHalfSize ? page.HalfSize() : page.Texels())[at];
    }

    std::string WriteSvg(const std::string& name, const std::string& content) const {
        const std::string file = folder + name + ".svg";
        std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg'>\n" << content << "</svg>";
        return file;
    }

    const std::string packer = Folders::Binary() + "tools/atlas_packer";
    // The process number keeps test processes that run at the same time out of each other's
    // folders.
    const std::string folder = fmt::format("{}daskor_atlas_{}/", testing::TempDir(), getpid());
};

TEST_F(AtlasPacker, CutsCleanSpritesWithTheirPivotsAndBorders) {
    ASSERT_TRUE(Pack({R"(
        <symbol id="ball" viewBox="-4 -12 16 16" data-scale="2"><use href="#dot" class="red"/></symbol>
        <symbol id="spill" viewBox="0 0 8 6" data-border="1 2 3 4">
            <rect x="-99" y="-99" width="200" height="200" fill="#00f"/>
        </symbol>)"})
                    .succeeded);
    const json ball = Index()["sprites"]["ball"];
    EXPECT_EQ(ball["size"], json({16, 16}));
    // 16 units at a scale of 2 make 32 texels, while `size` stays in units.
    EXPECT_EQ(ball["rect"][2], 32);
    // The pivot is the origin of the view box, measured from the left bottom: 4 / 16 across, and
    // (16 - 12) / 16 up.
    EXPECT_EQ(ball["pivot"], json({0.25, 0.25}));
    EXPECT_EQ(Index()["sprites"]["spill"]["border"], json({1, 2, 3, 4}));

    // The dot's centre is the origin, 4 units from the left and 12 from the top, so at a scale of
    // 2 it is texel (8, 24).
    EXPECT_EQ(TexelOf("ball", 8, 24), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(TexelOf("ball", 31, 0).a, 0) << "the neighbour stays in its view box";
    EXPECT_EQ(TexelOf("spill", -2, -2), (Rgba{0, 0, 255, 255})) << "edges are repeated";
}

TEST_F(AtlasPacker, GivesNamedPagesTheirOwnAndAHalfSizeCopyToThoseThatNeedOne) {
    ASSERT_TRUE(
        Pack(
            {R"(<symbol id="main" viewBox="0 0 40 40"><rect width="40" height="40" fill="#f00" opacity=".5"/></symbol>
        <symbol id="far" viewBox="0 0 8 8" data-page="far" data-half-size="no"/>
        <symbol id="near" viewBox="0 0 8 8" data-page="far"/>
        <symbol id="sharp" viewBox="0 0 8 8" data-page="sharp" data-half-size="no"/>)"})
            .succeeded);
    EXPECT_EQ(Index()["pages"], json::array({"a_0.page", "a_1.page", "a_2.page"}));
    EXPECT_EQ(Index()["sprites"]["far"]["page"], 1);
    EXPECT_EQ(Index()["sprites"]["near"]["page"], 1);
    const auto hasHalfSize = [&](int page) {
        return PageFile::ReadHeader(fmt::format("{}a_{}.page", folder, page)).hasHalfSize;
    };
    EXPECT_TRUE(hasHalfSize(0));
    EXPECT_TRUE(hasHalfSize(1)) << "one sprite that needs it is enough";
    EXPECT_FALSE(hasHalfSize(2));

    // Half opaque red is stored with its colour already multiplied: 255 * 0.5 gives 128 in both
    // red and alpha. Texel (10, 10) of the half-size copy covers the same spot.
    EXPECT_EQ(TexelOf("main", 20, 20), (Rgba{128, 0, 0, 128}));
    EXPECT_EQ(TexelOf("main", 10, 10, true), (Rgba{128, 0, 0, 128}));
}

// Side by side or stacked, the two sprites would take 4090 + 8 = 4098 texels in one direction,
// which is more than a page offers. The second run packs into the same folder and has to remove
// the page it no longer fills.
TEST_F(AtlasPacker, TakesASecondPageOnlyWhileItNeedsOne) {
    const std::string first = R"(<symbol id="a" viewBox="0 0 4090 8"/>)";
    ASSERT_TRUE(Pack({first, R"(<symbol id="b" viewBox="0 0 8 4090"/>)"}).succeeded);
    EXPECT_EQ(Index()["pages"], json::array({"a_0.page", "a_1.page"}));
    ASSERT_TRUE(Pack({first}).succeeded);
    EXPECT_FALSE(std::filesystem::exists(folder + "a_1.page"));
}

TEST_F(AtlasPacker, NamesTheFileOfEachMistake) {
    const std::string tree = R"(<symbol id="tree" viewBox="0 0 8 8"/>)";
    const std::pair<std::string, const char*> mistakes[] = {
        {tree, R"(sheet1.svg: the name "tree" is taken in)"},
        {R"(<symbol id="dot" viewBox="0 0 8 8"/>)", R"(sheet1.svg:2: the name "dot" is taken at)"},
        {"<filter><feDropShadow/></filter>", "sheet1.svg:2: feDropShadow"},
        {R"(<use href="#typo"/>)", R"(sheet1.svg:2: nothing is named "typo")"},
        {R"(<symbol id="a" viewBox="0 0 8"/>)", "sheet1.svg:2: viewBox takes 4"},
        {R"(<symbol id="a" viewBox="0 0 8 5000"/>)", "sheet1.svg:2: a sprite's sides"},
        {"<g>", "sheet1.svg:2: mismatched tag"},
        {R"(<symbol id="a" viewBox="0 0 8 8" data-half-size="maybe"/>)", "sheet1.svg:2: data-half-size is"},
    };
    for (const auto& [content, message] : mistakes) {
        const Outcome outcome = Pack({tree, content});
        EXPECT_FALSE(outcome.succeeded) << content;
        EXPECT_THAT(outcome.output, testing::HasSubstr(message));
    }
}

}  // namespace
