#pragma once

#include <string>
#include <vector>

#include "platform/app/SessionReport.h"

namespace engine {

/// What the application asks of the game beyond running its scenes: starting in a named level
/// (--level), the facts of the summary line that replays and the autoplayer print, and the
/// autoplayer itself. The engine knows nothing of levels, heroes or menus; the game answers.
///
/// The game registers one instance from a static initialiser (as INK_REGISTER registers types), so
/// linking the game library is all it takes. Every call is made on the main thread with the run's
/// world current.
class GameSession {
public:
    virtual ~GameSession() = default;

    /// The names --level accepts, in play order. Called before any scene is loaded.
    virtual std::vector<std::string> LevelNames() = 0;
    /// Makes the game start in the level `name` (one of LevelNames()). Called once the start-up
    /// scene is live, so the player's files have been read.
    virtual void StartInLevel(const std::string& name) = 0;
    /// The autoplayer's turn, once before every frame: it looks at the world and reports pointer
    /// input through Input::PushPointer, as a player's finger would.
    virtual void Autoplay() = 0;
    /// The facts of the run so far (the frame count is the application's to fill in).
    virtual SessionReport Report() = 0;
    /// Called at the end of every run, before the world shuts down and saves the player's files:
    /// ends the run's autoplayer and undoes whatever StartInLevel changed that is not the player's
    /// own progress.
    virtual void Finish() = 0;

    /// Makes `session` the game's; it must outlive every run.
    static void Register(GameSession& session);
    /// The registered session, or nullptr in a program without a game (the engine's own tests).
    static GameSession* Registered();

private:
    static GameSession*& Storage();
};

}  // namespace engine
