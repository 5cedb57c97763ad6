#pragma once

#include <atomic>

namespace engine {

/// The device's location service. A desktop has no position to give, so once started it runs and
/// reports nothing.
class LocationService {
public:
    LocationService() = delete;

    static void Start() { _running = true; }
    static bool IsRunning() { return _running; }

private:
    static inline std::atomic<bool> _running{false};
};

}  // namespace engine
