#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/input/Key.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/WindowEvent.h"

namespace engine {

/// A list of input events bound to frames, played back instead of (or beside) a person: replays,
/// the autoplayer and tests.
///
/// Frame numbers count the frames stepped since playback began, from 0; an event of frame N is
/// delivered at the start of that frame, before the user interface handles pointers. Events of one
/// frame keep the order they were added or listed in.
///
/// The "events" of a replay file (ReplayFile):
///
///     {"events": [
///       {"frame": 10, "type": "down", "x": 640, "y": 360},
///       {"frame": 11, "type": "move", "x": 650, "y": 362, "pointer": 0},
///       {"frame": 12, "type": "up", "x": 650, "y": 362},
///       {"frame": 20, "type": "down", "world": [0, 0, -2]},
///       {"frame": 30, "type": "keydown", "key": "Escape"},
///       {"frame": 31, "type": "keyup", "key": "Escape"},
///       {"frame": 40, "type": "focuslost"},
///       {"frame": 90, "type": "focusgained"}
///     ]}
///
/// x and y are screen pixels from the bottom-left corner; "pointer" defaults to 0 (the mouse).
/// A pointer event may give a world position instead ("world": [x, y, z]): it is projected through
/// the main camera at the frame it plays, so a replay can touch the floor wherever the camera has
/// moved to by then. "focuslost", "focusgained", "minimised" and "restored" are what the window
/// reports when the player switches away from the game and back.
class ScriptedInput {
public:
    /// The latest frame an event may be bound to, so that a run's length (the last event's frame plus
    /// a few seconds to settle) still counts in an int.
    static constexpr int MaxFrame = 1'000'000'000;
    /// Replay files larger than this are refused unread (a million events take about 50 MB).
    static constexpr std::size_t MaxFileBytes = 256u << 20;

    /// Where a recording keeps a pointer event: the world point it touched, or nothing for its screen
    /// position.
    using WorldPlacement = std::function<std::optional<glm::vec3>(const PointerEvent&)>;

    struct Entry {
        int frame = 0;
        std::variant<PointerEvent, KeyEvent, WindowEvent> event;
        /// For pointer events placed in the world: the point the pointer is over, projected when the
        /// event plays (the event's own position is ignored then).
        std::optional<glm::vec3> world;
    };

    /// Reads the "events" array of a replay document (ReplayFile reads the file); on bad data returns
    /// nothing and `error` names the file, `source`, and the entry.
    static std::optional<ScriptedInput> FromEvents(const nlohmann::json& events, const std::string& source,
                                                   std::string& error);

    ScriptedInput& Add(int frame, const PointerEvent& event);
    ScriptedInput& Add(int frame, const KeyEvent& event);
    ScriptedInput& Add(int frame, const WindowEvent& event);
    /// Adds a copy of `entry` (world position included) after the entries of its frame.
    ScriptedInput& Add(const Entry& entry);
    /// A pointer event over the world point `world`, projected through the main camera as it plays.
    ScriptedInput& AddAt(int frame, PointerEvent::Kind kind, const glm::vec3& world, int pointer = 0);
    ScriptedInput& Down(int frame, float x, float y, int pointer = 0);
    ScriptedInput& Move(int frame, float x, float y, int pointer = 0);
    ScriptedInput& Up(int frame, float x, float y, int pointer = 0);
    ScriptedInput& KeyDown(int frame, Key key);
    ScriptedInput& KeyUp(int frame, Key key);

    /// The entries as a replay file's "events" list, which FromEvents reads back to the same script.
    nlohmann::json ToEvents() const;

    /// Ordered by frame; within a frame, in the order added.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// The frame of the last event, or -1 when there is none.
    int LastFrame() const { return _entries.empty() ? -1 : _entries.back().frame; }

private:
    void Insert(Entry entry);

    std::vector<Entry> _entries;
    /// While a file is read: entries are appended and put in order once at the end.
    bool _deferOrder = false;
};

}  // namespace engine
