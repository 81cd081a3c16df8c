// The fixture of the play tests that start at home.
#pragma once

#include "play/play_test.h"

class HomeTest : public PlayTest {
protected:
    /// With `stage` to play next, and until energy has first recovered.
    void ComeHome(int stage = 4) {
        ReachStage(stage);
        SkipTutorial();
        Launch();
        game.Run(1.1f);
    }

    /// The texts that the player can see under that object, in the order they are drawn.
    std::vector<std::string> TextsUnder(std::string_view path) const {
        std::vector<std::string> texts;
        for (const auto label : game.Find(path).GetComponentsInChildren<CanvasText>())
            texts.push_back(label->Text());
        return texts;
    }

    /// On the lowest and the highest screen.
    void Screenshots(const std::string& name) {
        game.Run(0.5f);
        for (const int height : {1260, 960}) {
            game.SetWindowSize(540, height);
            game.Step(2);
            game.Screenshot(fmt::format("{}_{}", name, 2 * height));
        }
    }
};
