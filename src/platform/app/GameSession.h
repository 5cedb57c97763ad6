#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/app/InvariantBreak.h"
#include "platform/app/SessionReport.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/ScriptedInput.h"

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
    /// Makes a fresh random player (--chaos) whose every choice follows from `seed`.
    virtual void StartChaos(std::uint32_t seed) = 0;
    /// The random player's turn before frame `frame` (counted from 0, as replay frames are): it adds
    /// the input a person's finger would give now to `script`, at that frame, and nothing else. The
    /// application plays what was added, so the script is also the run's replay.
    virtual void ChaosTurn(int frame, ScriptedInput& script) = 0;
    /// Starts watching the rules of play that must hold in every frame (--chaos runs, and replays
    /// whose expectation says "invariants": "hold").
    virtual void StartWatch() = 0;
    /// After frame `frame`: the first rule that frame broke, if any.
    virtual std::optional<InvariantBreak> Watch(long frame) = 0;
    /// After the world has shut down (the player's files saved): the rules the end of the run broke,
    /// if any. Ends the watch.
    virtual std::optional<InvariantBreak> EndWatch(long frame) = 0;
    /// For --world-strokes, as each pointer event is given (before the interface handles it): the world
    /// point the game's drawing ray touches under `event` when the event belongs to a stroke drawn
    /// over the level, so that a replay draws the same stroke through another camera; nothing for any
    /// other event (a tap on a button), which stays where it was on the screen.
    virtual std::optional<glm::vec3> StrokePoint(const PointerEvent& event) = 0;
    /// Whether the menu, the first screen a player meets, is up and takes a touch (--report-startup
    /// waits for it).
    virtual bool MenuUp() = 0;
    /// The facts of the run so far (the frame count is the application's to fill in).
    virtual SessionReport Report() = 0;
    /// Called at the end of every run, before the world shuts down and saves the player's files:
    /// ends the run's autoplayer and random player and undoes whatever StartInLevel changed that is not the
    /// player's own progress.
    virtual void Finish() = 0;

    /// Makes `session` the game's; it must outlive every run.
    static void Register(GameSession& session);
    /// The registered session, or nullptr in a program without a game (the engine's own tests).
    static GameSession* Registered();

private:
    static GameSession*& Storage();
};

}  // namespace engine
