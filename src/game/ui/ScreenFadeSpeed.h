#pragma once

/// Alpha per second at which the screen states open and close their screens: a full fade takes
/// about a third of a second.
inline constexpr float ScreenFadeSpeed = 3.0f;
