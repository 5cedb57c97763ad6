#pragma once

#include <functional>
#include <vector>

#include "platform/input/ScriptedInput.h"

namespace engine {

/// Makes a failing script as short as it can be while it still fails: it drops whole gestures (a
/// finger's down to the lifting of the last finger held, a key's press to its release, a window
/// event alone), never parts of one, so what is left is still input a person could give. Frames
/// of the gestures kept stay as they were.
class ScriptShrinker {
public:
    /// Runs the script and says whether the failure still shows.
    using Check = std::function<bool(const ScriptedInput&)>;

    /// The script's gestures, in order: each a list of entry indices.
    static std::vector<std::vector<size_t>> Gestures(const ScriptedInput& script);

    /// Drops gestures (halves, then quarters, down to single ones) while `fails` still holds, trying
    /// at most `maxChecks` scripts. `script` must fail to begin with; the result fails too.
    static ScriptedInput Shrink(const ScriptedInput& script, const Check& fails, int maxChecks);

private:
    static ScriptedInput Keep(const ScriptedInput& script, const std::vector<std::vector<size_t>>& gestures,
                              const std::vector<size_t>& kept);
};

}  // namespace engine
