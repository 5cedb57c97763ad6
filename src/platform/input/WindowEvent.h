#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The window losing or getting back the input focus, or being minimised and restored, as the
/// window backend or a replay reports it. The game hears these as application focus and pause.
struct WindowEvent {
    enum Kind { FocusLost, FocusGained, Minimised, Restored };

    Kind kind = FocusLost;
};

inline constexpr int kWindowEventKindCount = 4;

/// The event's type name in replay files ("focuslost", "focusgained", "minimised", "restored").
constexpr std::string_view WindowEventName(WindowEvent::Kind kind) {
    switch (kind) {
    case WindowEvent::FocusLost:
        return "focuslost";
    case WindowEvent::FocusGained:
        return "focusgained";
    case WindowEvent::Minimised:
        return "minimised";
    case WindowEvent::Restored:
        return "restored";
    }
    return "";
}

inline std::optional<WindowEvent::Kind> WindowEventFromName(std::string_view name) {
    for (int i = 0; i < kWindowEventKindCount; ++i) {
        const auto kind = static_cast<WindowEvent::Kind>(i);
        if (WindowEventName(kind) == name) return kind;
    }
    return std::nullopt;
}

}  // namespace engine
