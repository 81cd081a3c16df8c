#include "play/play_test.h"

namespace {

class Home : public PlayTest {
protected:
    void ComeHome(int stage = 4) {
        ReachStage(stage);
        Launch();
        game.Run(1.1f);  // energy first recovers after a second
    }
};

TEST_F(Home, ShowsTheNextStageAndWhatThePlayerHas) {
    LoadPlayer();
    player().Gold().Add(1'203'480, "Test");
    ComeHome();
    EXPECT_EQ(TextOf("Adventure/Stage/Text"), "Stage 4");
    EXPECT_EQ(TextOf("Menu/Energy/Value"), "30");
    EXPECT_EQ(TextOf("Menu/Gold/Value"), "1,203,480");
    game.Screenshot("home");
    game.SetWindowSize(540, 1260);
    game.Step(2);
    game.Screenshot("home_tall");
}

}  // namespace
