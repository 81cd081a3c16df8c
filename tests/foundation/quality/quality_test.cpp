/*
 * Checks how the quality level is chosen and how it moves. The tests share one singleton manager,
 * fed through hardware figures, an asset or simulated frame times, and read the level back from
 * it.
 */
#include "foundation/foundation_test.h"
#include "foundation/quality/quality_manager.h"

namespace {

class QualityLevels : public FoundationTest {
protected:
    QualityManager& manager = QualityManager::Instance();
};

TEST_F(QualityLevels, FollowTheHardware) {
    Object listener;
    int changes = 0;
    manager.OnQualityChanged.Add(&listener, [&] { ++changes; });
    const std::pair<Device::Hardware, QualityLevel> cases[] = {{{45, 2048, 8}, QualityLevel::High},
                                                               {{20, 128, 4}, QualityLevel::Medium},
                                                               {{19, 511, 2}, QualityLevel::Low}};
    for (const auto& [hardware, level] : cases) {
        manager.AutoDetectQualityLevel(hardware);
        // The changes heard come to 2: High to Medium and Medium to Low. That leaves none for the
        // first detection or for DecreaseLevel at Low.
        EXPECT_EQ(manager.GetQualityLevel(), level);
        EXPECT_EQ(manager.EnableImageEffect, level != QualityLevel::Low);
    }
    manager.DecreaseLevel();
    EXPECT_EQ(changes, 2);
}

TEST_F(QualityLevels, AreRefusedWhenTheEngineHasOthers) {
    game.WriteAsset("quality.json", R"([{"ParticleShare": 0.5}, {"ParticleShare": 1}])");
    manager.SetLevel(QualityLevel::Low);
    game.ExpectError("Please update eQualityLevel");
    EXPECT_EQ(manager.GetQualityLevel(), QualityLevel::Medium);
}

TEST_F(QualityLevels, StopAdaptingWhenStableOrFlickering) {
    // The handle tests false once the component is gone, here somewhere between 19.5 and 20.5 on
    // the game's clock.
    const auto steady = SceneObject::Create("Steady")->AddComponent<QualityAdaptive>();
    game.Run(19.5f);
    EXPECT_TRUE(steady);
    game.Run(1);
    EXPECT_FALSE(steady);

    const auto flickering = SceneObject::Create("Flickering")->AddComponent<QualityAdaptive>();
    // Frame time depends on the current level: 0.05 at the maximum, 0.02 below it, so each
    // adaptation provokes the opposite one. The bound of 1000 frames ends the loop if the
    // component never gives up.
    for (int frame = 0; frame < 1000 && flickering; ++frame)
        game.Step(1, manager.IsMaxQuality() ? 0.05f : 0.02f);
    EXPECT_FALSE(flickering);
    EXPECT_EQ(manager.GetQualityLevel(), QualityLevel::Medium);
}

}  // namespace
