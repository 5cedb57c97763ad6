#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Bounds.h"
#include "platform/core/Rect.h"
#include "platform/input/PointerEvent.h"

class DrawingScreen;
class UIWindow;

/// What the rules of play look at after a frame, gathered once so that each rule is a few lines:
/// the hero, its ink, the level's extent, the screens up and this frame's pointer reports.
struct PlayFacts {
    /// The frame just stepped, counted from 0 as replay frames are.
    long frame = 0;
    /// Its real length in seconds (the world's slowing and pausing left out).
    float seconds = 0.0f;

    /// There is a hero in a generated level; the hero facts below mean nothing otherwise.
    bool hero = false;
    bool heroAlive = false;
    glm::vec3 heroPosition{0.0f};
    /// The hero is running a drawn path (its follow state is current and the path not yet emptied).
    bool heroRunning = false;
    std::optional<float> ink;
    /// The points of the hero's path: drawn and not yet run, or being run.
    size_t pathPoints = 0;
    /// The length of the path's last segment (0 for fewer than two points).
    float lastSegment = 0.0f;
    /// The ink the level gives, which recovery never exceeds; none while the level is unknown.
    std::optional<float> inkMaximum;

    /// One enemy of the level, in the level's order.
    struct Enemy {
        float health = 0.0f;
        /// Its behaviour machine still runs (a dead enemy's is stopped for good).
        bool machineRunning = false;
    };
    /// The level's enemies; empty while no level is loaded.
    std::vector<Enemy> enemies;
    /// The win screen is up.
    bool winScreenUp = false;

    /// The level being played ("Level_3"); empty while none is loaded.
    std::string level;
    /// The slabs paths are drawn on, and everything of the level that stands (floors and walls).
    std::vector<engine::Bounds> floors;
    std::optional<engine::Bounds> extent;

    /// A screen that takes a touch is up: the drawing screen with its start area hit where a finger
    /// would press it, the menu, an outcome screen, the pause or the settings window.
    bool playerCanAct = false;
    /// The drawing screen's start area on screen, while it is up and takes a press.
    std::optional<engine::Rect> startArea;
    /// The drawing screen has faded in fully (a person waits for that before drawing).
    bool drawingOpaque = false;
    /// Where the main camera is; the floor under a finger moves with it.
    std::optional<glm::vec3> camera;
    /// The windows up, for messages ("running screen", "drawing screen without its start area").
    std::string screensUp;

    /// This frame's pointer reports, as the interface received them.
    std::span<const engine::PointerEvent> pointers;

    /// Fills `facts` from the current world; the lists keep their storage from frame to frame.
    static void Gather(long frame, PlayFacts& facts);

    /// The window is up and catches pointers (opening or open, not closing).
    static bool WindowUp(const UIWindow& window);
    /// The drawing screen's start area takes a press at its centre: nothing lies over it there.
    static bool StartAreaTakesTouches(const DrawingScreen& screen);
};
