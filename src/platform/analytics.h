// Where reports of the player's progress go. The game records and sends none; a test may listen.
#pragma once

#include <functional>
#include <string>

namespace Analytics {

enum class Kind {
    LevelStarted,
    LevelCompleted,
    LevelFailed,
    MainMenuLoaded,
    GameplayStarted,
    TutorialStepStarted,
    TutorialStepCompleted
};

struct Report {
    Kind kind;
    int number = 0;  // of the level or step that has started
    std::string reason;

    bool operator==(const Report&) const = default;
};

/// An empty listener drops the reports again.
void SetListener(std::function<void(const Report&)> listener);
void Send(const Report& report);

}  // namespace Analytics
