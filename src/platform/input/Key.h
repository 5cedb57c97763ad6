#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The keys the game reads. Touch devices have none of them; desktops map Escape to the back
/// button and F11 to full screen.
enum class Key { Escape, F11 };

inline constexpr int kKeyCount = 2;

/// A key going down or up, as the window backend or a replay reports it.
struct KeyEvent {
    Key key = Key::Escape;
    bool down = true;
};

/// The key's name in replay files ("Escape", "F11").
constexpr std::string_view KeyName(Key key) {
    switch (key) {
    case Key::Escape:
        return "Escape";
    case Key::F11:
        return "F11";
    }
    return "";
}

inline std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (KeyName(static_cast<Key>(i)) == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
