/*
 * Turns a replay's JSON events into a list of input events sorted by frame, and back again.
 * FromEvents hands each array element to ReadEntry, which checks it and adds it through the same
 * public methods that code-built scripts call. Those methods all end in Insert, which keeps
 * _entries in frame order, or merely appends while FromEvents is reading. The helpers report bad
 * data by returning false with a reason in `problem`, and FromEvents puts the source and entry
 * index in front of it.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/Assert.h"

namespace engine {

namespace {

using nlohmann::json;

// Leaves `out` alone on failure. A number written as 10.0 is a float to the JSON library and is
// refused. The range is tested as long long before narrowing, so 3000000000 is rejected instead of
// wrapping into an int.
bool ReadWhole(const json& entry, const char* key, int minimum, int& out, std::string& problem) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer() || it->get<long long>() < minimum ||
        it->get<long long>() > std::numeric_limits<int>::max()) {
        problem = std::string("'") + key + "' must be a whole number of at least " + std::to_string(minimum);
        return false;
    }
    out = static_cast<int>(it->get<long long>());
    return true;
}

bool ReadCoordinate(const json& entry, const char* key, float& out, std::string& problem) {
    const auto it = entry.find(key);
    // A missing or non-numeric value becomes NAN, so the one finiteness test below refuses it
    // along with infinities. `out` is overwritten even on failure; the caller then drops the whole
    // event.
    out = it != entry.end() && it->is_number() ? it->get<float>() : NAN;
    if (!std::isfinite(out)) {
        problem = std::string("'") + key + "' must be a number (screen pixels)";
        return false;
    }
    return true;
}

// The caller must have checked that "world" exists, because operator[] on a const object does not
// add a missing key. On failure `out` may be half written: [1, 2, "a"] sets x and y before the
// third element fails.
bool ReadWorld(const json& entry, glm::vec3& out, std::string& problem) {
    const json& world = entry["world"];
    bool good = world.is_array() && world.size() == 3;
    for (size_t i = 0; good && i < 3; ++i) {
        good = world[i].is_number() && std::isfinite(world[i].get<float>());
        if (good) out[static_cast<glm::length_t>(i)] = world[i].get<float>();
    }
    if (!good) problem = "'world' must be three numbers [x, y, z] (a world position)";
    return good;
}

// Refuses misspelt keys instead of ignoring them: "pointr": 2 would otherwise play silently as
// pointer 0.
bool CheckKeys(const json& entry, std::initializer_list<const char*> allowed, std::string& problem) {
    for (const auto& item : entry.items()) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return item.key() == k; })) {
            problem = "unknown key '" + item.key() + "'";
            return false;
        }
    }
    return true;
}

// Adds to `script` only as the last step of each branch, once every check has passed, so a false
// return has added nothing.
bool ReadEntry(const json& entry, ScriptedInput& script, std::string& problem) {
    if (!entry.is_object()) {
        problem = "must be an object";
        return false;
    }
    int frame = 0;
    if (!ReadWhole(entry, "frame", 0, frame, problem)) return false;
    if (frame > ScriptedInput::MaxFrame) {
        problem = "'frame' must be at most " + std::to_string(ScriptedInput::MaxFrame);
        return false;
    }
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
        problem = "'type' must be one of \"down\", \"move\", \"up\", \"keydown\", \"keyup\", "
                  "\"focuslost\", \"focusgained\", \"minimised\", \"restored\"";
        return false;
    }
    // A reference into `entry`, not a copy. get_ref throws on any other JSON type, so the string
    // check above has to come first.
    const std::string& name = type->get_ref<const std::string&>();
    if (const auto window = WindowEventFromName(name)) {
        if (!CheckKeys(entry, {"frame", "type"}, problem)) return false;
        script.Add(frame, WindowEvent{*window});
        return true;
    }
    if (name == "keydown" || name == "keyup") {
        if (!CheckKeys(entry, {"frame", "type", "key"}, problem)) return false;
        const auto key = entry.find("key");
        // A missing key, a non-string and an unknown name all end as nullopt and share one
        // message. Names match exactly, so "escape" is refused.
        const auto parsed = key != entry.end() && key->is_string()
                                ? KeyFromName(key->get_ref<const std::string&>())
                                : std::nullopt;
        if (!parsed) {
            problem = "'key' must be \"Escape\" or \"F11\"";
            return false;
        }
        script.Add(frame, KeyEvent{*parsed, name == "keydown"});
        return true;
    }
    PointerEvent event;
    if (name == "down")
        event.kind = PointerEvent::Down;
    else if (name == "move")
        event.kind = PointerEvent::Move;
    else if (name == "up")
        event.kind = PointerEvent::Up;
    else {
        problem =
            "unknown type \"" + name +
            "\" (expected down, move, up, keydown, keyup, focuslost, focusgained, minimised or restored)";
        return false;
    }
    // Both ways of giving a position are allowed here; that they exclude each other is checked
    // below.
    if (!CheckKeys(entry, {"frame", "type", "x", "y", "world", "pointer"}, problem)) return false;
    // Without "pointer" the event keeps its default id 0.
    if (entry.contains("pointer") && !ReadWhole(entry, "pointer", 0, event.pointerId, problem)) return false;
    if (entry.contains("world")) {
        if (entry.contains("x") || entry.contains("y")) {
            problem = "give either 'x' and 'y' (screen pixels) or 'world', not both";
            return false;
        }
        glm::vec3 world{0.0f};
        if (!ReadWorld(entry, world, problem)) return false;
        script.AddAt(frame, event.kind, world, event.pointerId);
        return true;
    }
    if (!ReadCoordinate(entry, "x", event.position.x, problem)) return false;
    if (!ReadCoordinate(entry, "y", event.position.y, problem)) return false;
    script.Add(frame, event);
    return true;
}

}  // namespace

// Stops at the first bad entry and drops what was read so far. Indices count from 0, so the second
// entry is reported as "entry 1". An empty array gives an empty script, not an error, and `error`
// is left untouched on success.
std::optional<ScriptedInput> ScriptedInput::FromEvents(const json& events, const std::string& source,
                                                       std::string& error) {
    if (!events.is_array()) {
        error = source + ": 'events' must be a list of input events";
        return std::nullopt;
    }
    ScriptedInput script;
    // Entries are put in frame order once at the end: inserting each in place costs a move of all
    // the later ones, which a long file listed backwards turns into minutes.
    script._entries.reserve(events.size());
    script._deferOrder = true;
    for (size_t i = 0; i < events.size(); ++i) {
        std::string problem;
        if (!ReadEntry(events[i], script, problem)) {
            error = source + ": entry " + std::to_string(i) + ": " + problem;
            return std::nullopt;
        }
    }
    // Cleared before returning because the flag travels with the script: a later Add would
    // otherwise append out of order, and LastFrame, which reads the last element, would be wrong.
    script._deferOrder = false;
    // The sort must be stable to keep the listed order within a frame: frames 5, 2, 5 become 2, 5,
    // 5 with the first-listed 5 still ahead, so a down and an up in one frame do not swap.
    std::stable_sort(script._entries.begin(), script._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

ScriptedInput& ScriptedInput::Add(int frame, const PointerEvent& event) {
    Insert(Entry{frame, event, std::nullopt});
    return *this;
}

ScriptedInput& ScriptedInput::Add(int frame, const KeyEvent& event) {
    Insert(Entry{frame, event, std::nullopt});
    return *this;
}

ScriptedInput& ScriptedInput::Add(int frame, const WindowEvent& event) {
    Insert(Entry{frame, event, std::nullopt});
    return *this;
}

// Insert takes its entry by value, so passing one of this script's own Entries() works: it is
// copied before the vector can reallocate.
ScriptedInput& ScriptedInput::Add(const Entry& entry) {
    Insert(entry);
    return *this;
}

// The zero position is only a placeholder; ToEvents writes the world point in its place.
ScriptedInput& ScriptedInput::AddAt(int frame, PointerEvent::Kind kind, const glm::vec3& world, int pointer) {
    Insert(Entry{frame, PointerEvent{pointer, kind, {0.0f, 0.0f}}, world});
    return *this;
}

ScriptedInput& ScriptedInput::Down(int frame, float x, float y, int pointer) {
    return Add(frame, PointerEvent{pointer, PointerEvent::Down, {x, y}});
}

ScriptedInput& ScriptedInput::Move(int frame, float x, float y, int pointer) {
    return Add(frame, PointerEvent{pointer, PointerEvent::Move, {x, y}});
}

ScriptedInput& ScriptedInput::Up(int frame, float x, float y, int pointer) {
    return Add(frame, PointerEvent{pointer, PointerEvent::Up, {x, y}});
}

ScriptedInput& ScriptedInput::KeyDown(int frame, Key key) {
    return Add(frame, KeyEvent{key, true});
}

ScriptedInput& ScriptedInput::KeyUp(int frame, Key key) {
    return Add(frame, KeyEvent{key, false});
}

// Writes the entries in stored order, which the stable sort in FromEvents leaves unchanged. The
// type names must stay in step with those ReadEntry accepts.
json ScriptedInput::ToEvents() const {
    json events = json::array();
    for (const Entry& entry : _entries) {
        // The double braces matter: a list holding one string-and-value pair becomes the object
        // {"frame": N}, not an array.
        json item = {{"frame", entry.frame}};
        if (const auto* pointer = std::get_if<PointerEvent>(&entry.event)) {
            item["type"] = pointer->kind == PointerEvent::Down   ? "down"
                           : pointer->kind == PointerEvent::Move ? "move"
                                                                 : "up";
            // Writes one form of position only, since ReadEntry refuses "world" beside x or y.
            if (entry.world) {
                item["world"] = {entry.world->x, entry.world->y, entry.world->z};
            } else {
                item["x"] = pointer->position.x;
                item["y"] = pointer->position.y;
            }
            // Id 0 is left out because ReadEntry falls back to it.
            if (pointer->pointerId != 0) item["pointer"] = pointer->pointerId;
        } else if (const auto* key = std::get_if<KeyEvent>(&entry.event)) {
            item["type"] = key->down ? "keydown" : "keyup";
            item["key"] = std::string(KeyName(key->key));
        } else {
            item["type"] = std::string(WindowEventName(std::get<WindowEvent>(entry.event).kind));
        }
        events.push_back(std::move(item));
    }
    return events;
}

void ScriptedInput::Insert(Entry entry) {
    // ReadEntry has already refused negative frames, so this guards scripts built in code.
    INK_ASSERT(entry.frame >= 0, "scripted frames count from 0");
    if (_deferOrder) {
        _entries.push_back(std::move(entry));
        return;
    }
    // After every entry of the same frame, so a frame's events keep the order they were given in.
    const auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.frame,
                                     [](int frame, const Entry& e) { return frame < e.frame; });
    // With frames 1, 3, 3, 7 stored, a new 3 goes in at index 3, just before the 7. Adding in
    // frame order always inserts at the end and moves nothing.
    _entries.insert(at, std::move(entry));
}

}  // namespace engine
