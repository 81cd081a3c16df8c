#include <array>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>
#include <unistd.h>

#include "assets/shell.h"
#include "platform/folders.h"

namespace {

using nlohmann::json;
using Texel = std::array<int, 4>;

class AtlasPacker : public testing::Test {
protected:
    AtlasPacker() {
        std::filesystem::create_directories(folder);
        WriteSvg("shared", R"(<style>.red { fill: #f00 }</style><circle id="dot" r="3"/>)");
    }

    ~AtlasPacker() override { std::filesystem::remove_all(folder); }

    /// Builds an atlas of sheets named sheet0.svg, sheet1.svg, ... as the asset build does.
    Outcome Pack(const std::vector<std::string>& sheets) {
        std::vector<std::string> pack = {packer, "--shared", folder + "shared.svg", "pack",
                                         folder + "a.json"};
        for (int number = 0; const std::string& content : sheets) {
            const std::string sheet = WriteSvg(fmt::format("sheet{}", number++), content);
            const Outcome laidOut =
                RunProgram({packer, pack[1], pack[2], "layout", sheet + ".layout", sheet});
            if (!laidOut.succeeded) return laidOut;
            RunProgram({"rsvg-convert", sheet + ".layout", "--output", sheet + ".png"});
            pack.insert(pack.end(), {sheet, sheet + ".png"});
        }
        return RunProgram(pack);
    }

    json Index() const { return json::parse(std::ifstream(folder + "a.json")); }

    /// Counted from the sprite's top left corner.
    Texel TexelOf(const char* sprite, int x, int y) const {
        const json rect = Index()["sprites"][sprite]["rect"];
        int width = 0;
        int height = 0;
        stbi_uc* page = stbi_load((folder + "a_0.png").c_str(), &width, &height, nullptr, 4);
        const stbi_uc* at = page + 4 * ((rect[1].get<int>() + y) * width + rect[0].get<int>() + x);
        const Texel texel{at[0], at[1], at[2], at[3]};
        stbi_image_free(page);
        return texel;
    }

    std::string WriteSvg(const std::string& name, const std::string& content) const {
        const std::string file = folder + name + ".svg";
        std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg'>\n" << content << "</svg>";
        return file;
    }

    const std::string packer = Folders::Binary() + "tools/atlas_packer";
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
    EXPECT_EQ(ball["rect"][2], 32);
    EXPECT_EQ(ball["pivot"], json({0.25, 0.25}));
    EXPECT_EQ(Index()["sprites"]["spill"]["border"], json({1, 2, 3, 4}));

    EXPECT_EQ(TexelOf("ball", 8, 24), (Texel{255, 0, 0, 255}));
    EXPECT_EQ(TexelOf("ball", 15, 24), (Texel{255, 0, 0, 0})) << "a clear texel takes the colour beside it";
    EXPECT_EQ(TexelOf("ball", 31, 0)[3], 0) << "the neighbour stays in its view box";
    EXPECT_EQ(TexelOf("spill", -2, -2), (Texel{0, 0, 255, 255})) << "edges are repeated";
}

TEST_F(AtlasPacker, TakesASecondPageOnlyWhileItNeedsOne) {
    const std::string first = R"(<symbol id="a" viewBox="0 0 4090 8"/>)";
    ASSERT_TRUE(Pack({first, R"(<symbol id="b" viewBox="0 0 8 4090"/>)"}).succeeded);
    EXPECT_EQ(Index()["pages"], json::array({"a_0.png", "a_1.png"}));
    ASSERT_TRUE(Pack({first}).succeeded);
    EXPECT_FALSE(std::filesystem::exists(folder + "a_1.png"));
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
    };
    for (const auto& [content, message] : mistakes) {
        const Outcome outcome = Pack({tree, content});
        EXPECT_FALSE(outcome.succeeded) << content;
        EXPECT_THAT(outcome.output, testing::HasSubstr(message));
    }
}

}  // namespace
