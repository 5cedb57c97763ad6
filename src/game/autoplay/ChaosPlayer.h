#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/input/Key.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/WindowEvent.h"

/// The random player of --chaos: from its seed it makes the gestures people make with a finger or a
/// mouse, through the same screen positions a window reports, many small moves to a stroke. Taps
/// anywhere and on whatever button can be pressed; strokes from the start area of every length
/// (none at all, too short, just long enough, longer than the ink) towards the floor, the enemies,
/// the walls and blocks, released where they end, over a wall, over empty space or outside the
/// window; strokes started off the start area; two fingers at once and a second finger while
/// drawing; the pause button and Escape in the middle of a stroke; pause and resume; the window
/// losing focus and being minimised; the settings window; Play, Replay and the next-level button.
///
/// It looks at the game only to aim (where the buttons, the start area and the walls are on screen
/// now) and to choose what a person would likely do next on the screen shown; every event it makes
/// is added to the run's script, which is then the run's replay.
class ChaosPlayer {
public:
    explicit ChaosPlayer(std::uint32_t seed);

    /// Its turn before frame `frame`: adds this frame's events to `script`.
    void Turn(int frame, engine::ScriptedInput& script);

private:
    /// Where a planned pointer event goes, when it is not a fixed screen point: found as it plays.
    enum class Aim { Point, Pause, Continue, AnyButton };

    struct Action {
        int frame = 0;
        enum Kind { Pointer, KeyPress, Window } kind = Pointer;
        engine::PointerEvent::Kind pointer = engine::PointerEvent::Down;
        int id = 0;
        glm::vec2 at{0.0f};
        Aim aim = Aim::Point;
        engine::Key key = engine::Key::Escape;
        bool down = true;
        engine::WindowEvent::Kind window = engine::WindowEvent::FocusLost;
    };

    /// How a stroke's finger is lifted.
    enum class Release { WhereItEnds, OverWall, OverEmptySpace, OutsideWindow };

    void Plan(int frame);
    void Play(const Action& action, int frame, engine::ScriptedInput& script);

    // The gestures; each appends its actions from frame `at` on and returns the frame after them.
    int Tap(int at, int id, glm::vec2 where, Aim aim = Aim::Point);
    int Stroke(int at, int id, glm::vec2 from, float worldLength, Release release, bool throughWalls);
    int StrokeFromStart(int at, int id);
    int StrokeOffStart(int at);
    int TwoFingers(int at);
    int SecondFingerWhileDrawing(int at);
    int InterruptedStroke(int at);
    int PauseAndResume(int at);
    int WindowAwayAndBack(int at);
    int Settings(int at);

    void Pointer(int frame, engine::PointerEvent::Kind kind, int id, glm::vec2 at, Aim aim = Aim::Point);
    void Key(int frame, engine::Key key, bool down);
    void Window(int frame, engine::WindowEvent::Kind kind);

    // Aiming.
    glm::vec2 StartAreaPoint();
    glm::vec2 AnywhereOnScreen();
    std::optional<glm::vec2> OnScreen(const glm::vec3& world) const;
    /// Screen pixels per world unit about the hero (the scale of a stroke's length).
    float PixelsPerUnit() const;
    /// A point on screen the stroke heads for next: the floor, an enemy, a wall or a block.
    glm::vec2 StrokeTarget(bool wall);
    std::optional<glm::vec2> Resolve(Aim aim);

    int Between(int low, int high);
    float Between(float low, float high);
    bool Chance(float p);

    std::mt19937 _random;
    std::deque<Action> _plan;
    /// Fingers whose press found nothing to aim at: the rest of their gesture is left out too.
    std::set<int> _skipped;
    /// Fingers down now, so that a finger id is never pressed twice.
    std::set<int> _down;
    /// Where each finger down was last reported.
    std::map<int, glm::vec2> _lastAt;
};
