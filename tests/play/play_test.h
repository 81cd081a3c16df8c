// The fixture of the play tests: the shipped services and scenes, and a player with a fresh save.
// A test sets the player up, opens a scene, and from then on acts only by touches.
#pragma once

#include "battle/flow/battle_manager.h"
#include "engine/canvas/canvas_text.h"
#include "engine/core/scenes.h"
#include "engine/transition/scene_transition.h"
#include "foundation/foundation_test.h"
#include "gamedata/player/player_data_manager.h"
#include "gamedata/tables/config_manager.h"
#include "scenes/components.h"
#include "ui/ui_manager.h"

class PlayTest : public FoundationTest {
protected:
    PlayTest() {
        RegisterScenesComponents();
        game.Spawn("services");
    }

    /// Loads the tables and the save ahead of the home scene, so that a test can prepare them.
    static void LoadPlayer() {
        ConfigManager::Init();
        player().Setup().Result();
    }

    /// Makes `stage` the next to play, with the towers but not the rewards of those before it. From
    /// stage 2 on the first battle's lessons are done.
    static void ReachStage(int stage) {
        LoadPlayer();
        if (stage <= 1) return;
        player().Profile().CompleteStage(stage - 1);
        player().Building().UnlockBuilding(stage - 1);
        SkipTutorial();
    }

    static void SkipTutorial() {
        LoadPlayer();
        player().Tutorial().SetFirstBattleComplete(true);
        player().Tutorial().SetDragBuildingComplete(true);
    }

    /// Starts the game as `main` does. A new player is then led on into the first battle.
    void Launch() { game.LoadScene("scene_main"); }

    /// Opens the player's next stage without going through the home scene.
    void OpenBattle(std::string scene = "scene_battle") {
        LoadPlayer();
        game.LoadScene(std::move(scene));
        RunUntilOpen("Battle");
    }

    /// Until the transition that leads there has ended.
    void RunUntilScene(std::string_view name) {
        game.RunUntil([&] { return Scenes::Get().CurrentName() == name && !SceneTransition::IsRunning(); });
    }

    /// A popup is open from the end of its show to the end of its hide.
    static bool IsOpen(std::string_view popup) {
        return static_cast<bool>(UIManager::GetVisiblePopup(popup));
    }
    void RunUntilOpen(std::string_view popup, float limit = 10) {
        game.RunUntil([&] { return IsOpen(popup); }, limit);
    }
    void RunUntilClosed(std::string_view popup) {
        game.RunUntil([&] { return !IsOpen(popup); });
    }

    /// Waits out whatever hides or covers the object, as a player would.
    void TapWhenReady(std::string_view path) {
        game.RunUntilTouchable(path);
        game.Tap(path);
    }

    std::string TextOf(std::string_view path) const { return game.Find<CanvasText>(path)->Text(); }

    static PlayerDataManager& player() { return *PlayerDataManager::Instance(); }
    static BattleManager& battle() { return *BattleManager::Instance(); }
};

/// Has never played.
using NewPlayer = PlayTest;
