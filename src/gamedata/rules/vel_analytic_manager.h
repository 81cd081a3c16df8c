// The game's only door to analytics. Nothing waits for a report or depends on one.
#pragma once

#include "platform/analytics.h"

// Turns moments of play into analytics events, each method sending one event of its own kind and
// returning nothing. Only the starts of a level and of a tutorial step carry a number, so their
// ends can be matched only by the order of sending.
struct VelAnalyticManager {
    using Kind = Analytics::Kind;

    static void LevelStarted(int level) { Analytics::Send({.kind = Kind::LevelStarted, .number = level}); }
    static void LevelCompleted() { Analytics::Send({.kind = Kind::LevelCompleted}); }
    static void LevelFailed() { Analytics::Send({.kind = Kind::LevelFailed, .reason = "LevelFailed"}); }
    static void MainMenuLoaded() { Analytics::Send({.kind = Kind::MainMenuLoaded}); }
    static void GameplayStarted() { Analytics::Send({.kind = Kind::GameplayStarted}); }
    static void TutorialStepStarted(int step) {
        Analytics::Send({.kind = Kind::TutorialStepStarted, .number = step});
    }
    static void TutorialStepCompleted() { Analytics::Send({.kind = Kind::TutorialStepCompleted}); }
};
