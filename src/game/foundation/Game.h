#pragma once

/// The global game state; start-up sets Play, Pause toggles it.
class Game {
public:
    enum class GameState { Play = 0, Pause = 1 };

    Game() = delete;

    static GameState State() { return _state; }
    static void SetState(GameState state) { _state = state; }

private:
    static inline GameState _state = GameState::Play;
};
