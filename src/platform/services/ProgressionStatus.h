#pragma once

namespace engine {

/// Where the player is in a progression (a level) when a progression event is sent.
enum class ProgressionStatus { Start, Complete, Fail };

}  // namespace engine
