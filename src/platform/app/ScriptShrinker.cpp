/*
 * Shortens a failing script by dropping groups of entries and running what is left. Shrink has
 * Gestures split the script once into lists of entry indices, then works only on positions in that
 * split. Keep turns a choice of positions back into a script for the caller's check.
 */
#include "platform/app/ScriptShrinker.h"

#include <algorithm>
#include <set>
#include <utility>
#include <variant>

namespace engine {

// Collects entries until no pointer and no key is held, then closes the group. Down 0, down 1, up
// 0, up 1 is one gesture, because something is held until the last entry; a move with nothing held
// is a gesture alone. Each index lands in exactly one gesture.
std::vector<std::vector<size_t>> ScriptShrinker::Gestures(const ScriptedInput& script) {
    std::vector<std::vector<size_t>> gestures;
    std::vector<size_t> current;
    std::set<int> pointers;
    std::set<int> keys;
    const auto& entries = script.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        current.push_back(i);
        if (const auto* pointer = std::get_if<PointerEvent>(&entries[i].event)) {
            if (pointer->kind == PointerEvent::Down) pointers.insert(pointer->pointerId);
            if (pointer->kind == PointerEvent::Up) pointers.erase(pointer->pointerId);
        } else if (const auto* key = std::get_if<KeyEvent>(&entries[i].event)) {
            if (key->down)
                keys.insert(static_cast<int>(key->key));
            else
                keys.erase(static_cast<int>(key->key));
        }
        if (pointers.empty() && keys.empty()) gestures.push_back(std::exchange(current, {}));
    }
    // A finger still down at the end of the script is a gesture too.
    if (!current.empty()) gestures.push_back(std::move(current));
    return gestures;
}

ScriptedInput ScriptShrinker::Keep(const ScriptedInput& script,
                                   const std::vector<std::vector<size_t>>& gestures,
                                   const std::vector<size_t>& kept) {
    std::vector<size_t> indices;
    for (size_t g : kept) indices.insert(indices.end(), gestures[g].begin(), gestures[g].end());
    // Restores script order, whatever order `kept` lists the gestures in.
    std::sort(indices.begin(), indices.end());
    ScriptedInput out;
    for (size_t i : indices) out.Add(script.Entries()[i]);
    return out;
}

// `kept` changes only after a check has failed on the shorter script, so running out of checks
// still returns a failing one, given that `script` failed at the start.
ScriptedInput ScriptShrinker::Shrink(const ScriptedInput& script, const Check& fails, int maxChecks) {
    const auto gestures = Gestures(script);
    std::vector<size_t> kept(gestures.size());
    for (size_t i = 0; i < kept.size(); ++i) kept[i] = i;
    int checks = 0;
    // Drop one of `parts` slices at a time; when none can go, cut finer, down to single gestures.
    size_t parts = 2;
    while (!kept.empty() && checks < maxChecks) {
        parts = std::min(parts, kept.size());
        // Rounded up so the slices cover everything: 5 gestures in 2 parts give slices of 3 and 2.
        const size_t size = (kept.size() + parts - 1) / parts;
        bool dropped = false;
        for (size_t start = 0; start < kept.size() && checks < maxChecks; start += size) {
            std::vector<size_t> without(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(start));
            without.insert(without.end(),
                           kept.begin() + static_cast<std::ptrdiff_t>(std::min(start + size, kept.size())),
                           kept.end());
            ++checks;
            if (fails(Keep(script, gestures, without))) {
                kept = std::move(without);
                dropped = true;
                // `start` and `size` were worked out for the longer list, so slicing begins again.
                break;
            }
        }
        if (dropped) {
            // One part fewer keeps the slice size: 8 gestures in 4 parts lose 2, and the 6 left in
            // 3 parts are again cut by 2.
            parts = std::max<size_t>(parts - 1, 2);
        } else if (size == 1) {
            // Slices can't get finer than one gesture.
            break;
        } else {
            parts *= 2;
        }
    }
    return Keep(script, gestures, kept);
}

}  // namespace engine
