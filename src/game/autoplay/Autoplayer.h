#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/input/PointerEvent.h"

class UIWindow;

/// A bot that plays the way a player does, through the pointer alone: it waits for the menu,
/// clicks Play, then, each time the drawing screen is ready, drags a path from the start circle
/// across the floor towards the nearest living enemy. The path follows the navigation mesh, so it
/// bends round walls instead of running into them; it is cut short where the ink would run out, and
/// the finger lifts early where the floor ahead is hidden from the camera (behind a block), so the
/// next attempt goes on from where the hero stopped.
///
/// Its pointer reports go through engine::Input like a window's, one per frame, so the interface,
/// the drawing ray and the ink rules treat them as a finger's. It prints one line per attempt.
class Autoplayer {
public:
    /// Spacing of the drawn points along the route, world units.
    static constexpr float PointSpacing = 0.3f;
    /// Ink left unspent at the end of a stroke, so rounding never ends one on an empty gauge.
    static constexpr float InkReserve = 0.25f;
    /// How far from a route point the drawing ray may meet the floor for the point to count as seen.
    static constexpr float VisibleSlack = 0.2f;
    /// Frames to wait after a stroke before judging that the hero did not start running.
    static constexpr int SettleFrames = 10;
    /// Frames the menu has been shown before the bot taps Play (again, if a tap went astray).
    static constexpr int ReactionFrames = 20;
    /// Close enough to fight: bodies this near touch, so drawing closer would only push the enemy.
    static constexpr float ReachDistance = 1.2f;

    /// One turn, before each frame: looks at the world and reports at most one pointer event.
    void Frame();

private:
    enum class Phase { WaitingForMenu, ReleasingPlay, WaitingForDrawing, Drawing, Settling };

    static bool Ready(const UIWindow* window);
    static bool LevelReady();
    void PressPlay();
    /// Plans the next stroke; false when there is nothing to draw towards yet.
    bool PlanStroke();
    /// The route from the hero to `target`: the navigation mesh's, or the straight line without one.
    void Route(const glm::vec3& from, const glm::vec3& target, std::vector<glm::vec3>& route);
    void Push(engine::PointerEvent::Kind kind, glm::vec2 position);
    /// Where the finger must be to touch `point`; false when the camera can't see that point.
    bool OnScreen(const glm::vec3& point, glm::vec2& screen) const;

    Phase _phase = Phase::WaitingForMenu;
    glm::vec2 _pressed{0.0f};
    int _attempt = 0;
    int _wait = 0;
    /// The hero stands at its target; said once, then the bot waits for the fight.
    bool _atEnemy = false;
    /// The stroke under way: where it starts on screen, then the world points the finger crosses.
    glm::vec2 _strokeStart{0.0f};
    std::vector<glm::vec3> _stroke;
    size_t _next = 0;
    glm::vec2 _reached{0.0f};  ///< Where the finger is now.
    glm::vec3 _from{0.0f};     ///< The stroke's start (the hero), goal (the enemy) and ink, for its line.
    glm::vec3 _goal{0.0f};
    float _ink = 0.0f;
    std::vector<glm::vec3> _route;
};
