#pragma once

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

/// What the game may ask about the machine it runs on.
class Device {
public:
    /// The platform this binary was built for.
    static RuntimePlatform Platform();

    /// Whether the window has input focus; the app's window code keeps this current.
    static bool IsFocused();
    static void SetFocused(bool focused);
};

}  // namespace engine
