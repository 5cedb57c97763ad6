#include "game/level/UserProgress.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace {

template <class T>
void CheckList(const std::string& asset, const char* field, const std::vector<engine::Ref<T>>& list) {
    if (list.empty())
        engine::Log::Error("'" + asset + "': " + field + " is empty; the game needs at least one entry");
    else if (std::any_of(list.begin(), list.end(), [](const engine::Ref<T>& entry) { return !entry; }))
        engine::Log::Error("'" + asset + "': " + field + " has an entry that names no asset");
}

}  // namespace

void UserProgress::OnLoaded() {
    CheckList(Path(), "_character", _character);
    CheckList(Path(), "_levels", _levels);
}

INK_REGISTER(UserProgress)
