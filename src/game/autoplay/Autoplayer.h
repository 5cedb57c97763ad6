#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/input/PointerEvent.h"

class UIWindow;

/// A bot that plays the way a player does, through the pointer alone: it waits for the menu,
/// clicks Play, then, each time the drawing screen is ready, drags a path from the start circle
/// across the floor through the nearest living enemy and a little beyond, so the hero's blow lands
/// as it runs into the enemy and the run does not end standing in reach of its sword. The path
/// follows the navigation mesh, so it bends round walls instead of running into them. A stroke that
/// the ink can't carry through the enemy waits for the ink to flow back first (a run that stops
/// short of an enemy gets the hero killed); one longer than a full gauge is drawn as far as the ink
/// goes. The finger lifts early where the floor ahead is hidden from the camera (behind a block), so
/// the next attempt goes on from where the hero stopped. A crossbow enemy is come at in a curve that
/// swings out to one side of the line to it, as a person dodging its bolts would; one that takes two
/// blows only with the ink for a second pass left over.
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
    /// Route points in a row hidden from the camera (behind a block) that the finger passes over
    /// before it lifts: a few are the floor's edge behind a corner, more are the far side of a block.
    static constexpr int HiddenRun = 3;
    /// Strokes without getting this much nearer any enemy after which another one is gone for.
    static constexpr int StaleStrokes = 6;
    static constexpr float StaleProgress = 0.5f;
    /// How near a crossbow enemy starts shooting at the hero (its scene data says 9 units).
    static constexpr float CrossbowRange = 9.0f;
    /// How far a stroke that only gets the hero out of a blind spot goes.
    static constexpr float StepAside = 2.5f;
    /// Frames to wait after a stroke before judging that the hero did not start running.
    static constexpr int SettleFrames = 10;
    /// Frames the menu has been shown before the bot taps Play (again, if a tap went astray).
    static constexpr int ReactionFrames = 20;
    /// How far past the enemy a stroke runs on: the hero's blow lands on the way through, and the
    /// run ends out of the reach of the enemy's sword.
    static constexpr float Overrun = 2.0f;
    /// An enemy this near comes for a hero that waits for its ink: the hero gets out of its way.
    static constexpr float Threatened = 4.0f;
    /// A stroke that can't reach an enemy ends at least this far from it, out of its sword's reach.
    static constexpr float KeepAway = 3.0f;
    /// How far a retreat from a coming enemy goes, ink allowing.
    static constexpr float RetreatLength = 4.0f;
    /// Ink a stroke through an enemy that one blow won't fell leaves in the gauge: enough to run
    /// back through it from the end of the run and on out of its reach.
    static constexpr float SecondPass = 2.0f * Overrun + KeepAway;
    /// Share of a full gauge the ink must have flowed back to before a stroke too long for it.
    static constexpr float FullEnough = 0.95f;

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
    /// A short stroke to floor the camera sees, for a hero whose last stroke came to nothing; the
    /// direction turns with each try. False when no direction has such floor.
    bool PlanStepAside(const glm::vec3& from, int tries);
    /// The route through the nearest enemy that `ink` carries through and past; false when none.
    bool PlanThrough(const glm::vec3& from, float ink);
    /// For a crossbow enemy: replaces the route just planned with one that swings out to a side of
    /// the line to it, on floor the camera sees, when the ink lasts. Run at straight, the hero runs
    /// into every bolt, which flies along that line; coming in across it, the bolts pass behind.
    bool ViaSide(const glm::vec3& from, const glm::vec3& enemy, float ink);
    /// Whether the finger would reach `enemy` along the route just planned (sampling it as a stroke)
    /// before a stretch of floor hidden from the camera ends the stroke.
    bool SeenUpTo(const glm::vec3& from, const glm::vec3& enemy, float ink);
    /// Replaces the route just planned, whose way to `enemy` goes out of the camera's sight, with one
    /// through floor the camera sees near where it did, when one is seen all the way and the ink
    /// lasts; otherwise leaves the shortest way.
    void ViaSeenFloor(const glm::vec3& from, const glm::vec3& enemy, float ink);
    /// The floor `distance` from `from` in compass direction `eighth` (0 is +z, each step 45°), when
    /// the navigation mesh has it and the camera sees it.
    std::optional<glm::vec3> SeenFloorToward(const glm::vec3& from, int eighth, float distance) const;
    /// A stroke to the seen floor farthest from every enemy within RetreatLength; false when none.
    bool PlanRetreat(const glm::vec3& from, float ink);
    /// Points every PointSpacing along `_route` as far as `ink` lasts, into `_stroke`.
    void SampleRoute(const glm::vec3& from, float ink);
    /// The route from the hero through `enemy` and Overrun beyond it, along the way it comes in.
    void RouteThrough(const glm::vec3& from, const glm::vec3& enemy, std::vector<glm::vec3>& route);
    void Push(engine::PointerEvent::Kind kind, glm::vec2 position);
    /// Where the finger must be to touch `point`; false when the camera can't see that point.
    bool OnScreen(const glm::vec3& point, glm::vec2& screen) const;

    Phase _phase = Phase::WaitingForMenu;
    glm::vec2 _pressed{0.0f};
    int _attempt = 0;
    int _wait = 0;
    /// The ink can't carry the stroke yet; said once per wait.
    bool _waitingForInk = false;
    /// Strokes in a row after which the hero stood where it was (all of it hidden, or wiped).
    int _fruitless = 0;
    int _hidden = 0;  ///< Hidden route points passed over in a row in this stroke.
    /// Strokes since the hero last came nearer the enemy nearest it, and the nearest it came: a
    /// way that the camera keeps hiding (off a raised terrace, say) leaves the hero going back and
    /// forth beside it, stepping aside and back, until the time runs out.
    int _stale = 0;
    float _closest = 0.0f;
    size_t _living = 0;  ///< Enemies alive at the last stroke: one falling is progress too.
    /// The stroke under way: where it starts on screen, then the world points the finger crosses.
    glm::vec2 _strokeStart{0.0f};
    std::vector<glm::vec3> _stroke;
    size_t _next = 0;
    glm::vec2 _reached{0.0f};  ///< Where the finger is now.
    glm::vec3 _from{0.0f};     ///< The stroke's start (the hero), goal (the enemy) and ink, for its line.
    glm::vec3 _goal{0.0f};
    float _ink = 0.0f;
    float _health = 0.0f;  ///< The hero's health when the stroke began: what the fight has cost so far.
    std::vector<glm::vec3> _route;
    std::vector<glm::vec3> _enemies;    ///< Where the living enemies stand, nearest first.
    std::vector<glm::vec3> _crossbows;  ///< Where the living crossbow enemies stand.
    std::vector<glm::vec3> _tough;      ///< Where the living enemies stand that one blow won't fell.
};
