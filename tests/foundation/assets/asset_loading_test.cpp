/*
 * Runs the loading helpers on small good and damaged assets, and checks both what comes back and
 * which error is logged. Asynchronous requests are started first and their results are read only
 * after the game has stepped. Further tests count the progress reports for a group of waiting
 * tasks and look up sprites by atlas name and sprite name.
 */
#include "engine/render/texture.h"
#include "foundation/assets/resource_manager.h"
#include "foundation/assets/resource_utils.h"
#include "foundation/assets/tamsel_asset_loader.h"
#include "foundation/foundation_test.h"
#include "foundation/utils/orvo_extension.h"

namespace {

class AssetLoading : public FoundationTest {
protected:
    AssetLoading() {
        game.WriteAsset("templates/thing.json",
                        R"({"position": [5, 5], "children": [{"name": "A"}, {"name": "B"}]})");
        game.WriteAsset("templates/broken.json", "{");
        game.WriteAsset("UI/SkillIcon/7.png", Bitmap(4, 2).EncodePng());
        game.WriteAsset("broken.png", "no picture");
    }
};

TEST_F(AssetLoading, AnswersMissingAndBrokenResourcesWithNothing) {
    // The template asks for position 5, 5, yet the loaded copy is expected at the origin.
    const Ref<SceneObject> copy = BexUtils::LoadGameObject("thing");
    EXPECT_EQ(copy->GetTransform().Position(), Vec3(0));
    // Index 1 is B, so the list begins with the child A and leaves out the parent itself.
    EXPECT_EQ(OrvoExtension::GetAllChilds(*copy).at(1)->Name(), "B");
    EXPECT_EQ(BexUtils::GetSkillIcon(7)->size, Vec2(4, 2));
    // Text is handed back as it stands, so content that does not parse as JSON is no error here.
    EXPECT_EQ(BexUtils::LoadTextAsset("templates/broken.json"), "{");
    EXPECT_FALSE(BexUtils::GetSkillIcon(8));

    EXPECT_FALSE(BexUtils::LoadGameObject("missing"));
    game.ExpectError("Cannot load prefab missing");
    EXPECT_FALSE(BexUtils::LoadPrefab("broken"));
    game.ExpectError("Cannot load prefab brokenwith error templates/broken.json");
    EXPECT_FALSE(BexUtils::LoadTexture("broken"));
    game.ExpectError("Cannot load texture brokenwith error ");

    std::vector<bool> found;
    const auto note = [&](auto asset) { found.push_back(static_cast<bool>(asset)); };
    BexUtils::LoadPrefabAsync<Ref<SceneObject>>(copy->GetTransform(), "thing", note);
    // The template loads, but it carries no ResourceManager, so the callback gets an empty result.
    // It is still called, as it is for the broken template, which gives one entry per request in
    // the order asked.
    BexUtils::LoadPrefabAsync<Ref<ResourceManager>>(copy->GetTransform(), "thing", note);
    BexUtils::LoadPrefabAsync<Ref<SceneObject>>(copy->GetTransform(), "broken", note);
    game.Step();
    EXPECT_THAT(found, testing::ElementsAre(true, false, false));
    game.ExpectError("templates/broken.json");
}

TEST_F(AssetLoading, ByAddressGivesTheAssetAndAHandleThatReleasesIt) {
    const auto sprite = TamselAssetLoader::LoadAssetAsync<SpritePtr>("ui/white");
    const auto unknown = TamselAssetLoader::LoadAssetAsync<SpritePtr>("ui/unknown");
    // The weak pointer lets the test watch the texture without owning it. After the callback
    // returns, the handle is what keeps the texture alive, so Release must make the pointer
    // expire.
    std::weak_ptr<Texture> texture;
    std::optional<AssetHandle<TexturePtr>> handle;
    TamselAssetLoader::LoadAssetAsync<TexturePtr>(
        "UI/SkillIcon/7", [&](TexturePtr loaded) { texture = loaded; }, [&](auto given) { handle = given; });
    // Unlike LoadPrefabAsync above, a failed load must not call the asset callback at all. The
    // handle callback may be left empty.
    TamselAssetLoader::LoadAssetAsync<TexturePtr>("broken", [](TexturePtr) { ADD_FAILURE(); }, {});
    game.Step();
    game.ExpectError("broken.png");
    EXPECT_EQ(sprite.Result()->name, "white");
    EXPECT_FALSE(unknown.Result());
    EXPECT_FALSE(texture.expired());
    handle.value().Release();
    EXPECT_TRUE(texture.expired());
}

TEST_F(AssetLoading, ReportsProgressOnlyWhileTasksRun) {
    int reports = 0;
    const Task<> all = BexUtils::WhenAllEx({AsTask(WaitSeconds(0.05f)), AsTask(WaitSeconds(0.35f))},
                                           [&](auto&) { ++reports; });
    game.Run(0.35f);
    EXPECT_TRUE(all.Succeeded());
    // The longer wait is over by now. The extra second would raise the count above 3 if reports
    // went on after the tasks had finished.
    game.Run(1);
    EXPECT_EQ(reports, 3);
}

TEST_F(AssetLoading, FindsASpriteInTheFirstAtlasOfItsName) {
    game.SpawnJson(R"({"components": {"ResourceManager": {"AtlasDatabase": {"database": [
        {"name": "Icons", "atlas": "common"}, {"name": "Icons", "atlas": "ui"}]}}}})");
    EXPECT_TRUE(ResourceManager::Instance()->GetSpriteByName("Icons", "Gold"));
    // Only the first entry called Icons is searched. The sprite white is missing from its atlas,
    // common, and the lookup does not go on to the second entry, ui.
    EXPECT_FALSE(ResourceManager::Instance()->GetSpriteByName("Icons", "white"));
    game.ExpectError("Cannot find sprite white in atlas Icons");
    // Atlas names are compared with their case, so icons is not Icons.
    EXPECT_FALSE(ResourceManager::Instance()->GetSpriteByName("icons", "Gold"));
    game.ExpectError("Cannot find atlas icons");
}

}  // namespace
