#include "game/level/UserProgress.h"

#include <algorithm>

namespace {

template <class T>
bool CheckList(const char* field, const std::vector<engine::Ref<T>>& list, std::string& error) {
    if (list.empty())
        error = std::string(field) + " is empty; the game needs at least one entry";
    else if (std::any_of(list.begin(), list.end(), [](const engine::Ref<T>& entry) { return !entry; }))
        error = std::string(field) + " has an entry that names no asset";
    else
        return true;
    return false;
}

}  // namespace

bool UserProgress::Validate(std::string& error) {
    // Level generation, the menu and the progress files all take an entry at a position for granted.
    return CheckList("_character", _character, error) && CheckList("_levels", _levels, error);
}

INK_REGISTER(UserProgress)

void UserProgress::Reflect(engine::FieldList<UserProgress>& f) {
    f.Add("_character", &UserProgress::_character).Add("_levels", &UserProgress::_levels);
}
