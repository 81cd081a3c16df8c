// A player of middling skill for the play tests. It reads the game's state to decide, but acts only by
// touches and uses no developer shortcut. It draws no random numbers, so a seed fixes its whole game.
//
// No other finger may be down while it plays. Where it gets stuck it throws.
#pragma once

class Game;

struct BattleReport {
    int stage = 0;
    bool isWon = false;
    int wavesCleared = 0;
    /// From the first look at the map to the end, with the time taken over cards and abilities.
    float seconds = 0;
    // Shares of full health: the main building's at the end, and the hero's at its lowest.
    float homeHealth = 1;
    float heroHealth = 1;
};

class ScriptedPlayer {
public:
    /// An idle player builds nothing and stands still, only starting waves and picking abilities.
    enum class Effort { Full, Idle };

    explicit ScriptedPlayer(Game& game) : _game(game) {}

    /// From any screen to the adventure page. It gives up a running battle, except the first, which a
    /// new player has to win.
    void GoHome();
    /// At home: merges, wears and enhances gear, and upgrades cards, as far as the rewards go.
    void SpendRewards();
    /// At home: lets the wall clock run until there is energy, and presses Start. Whether a battle began.
    bool StartBattle();
    /// Plays the running or loading battle until its result is shown.
    BattleReport PlayBattle(Effort effort = Effort::Full);

private:
    Game& _game;
};
