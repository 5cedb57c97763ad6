#pragma once

#include <cstdint>
#include <vector>

#include "platform/device/VibrationPlugin.h"

namespace testing_support {

/// Stands in for the device's vibrator while it lives: it says whether a vibrator is there as the
/// test wishes and writes down every vibration asked of it.
class RecordingVibrationPlugin : public engine::VibrationPlugin {
public:
    struct Request {
        std::int64_t milliseconds;
        int amplitude;
        bool operator==(const Request&) const = default;
    };

    explicit RecordingVibrationPlugin(bool available = true) : available(available) { Install(this); }
    ~RecordingVibrationPlugin() override { Install(nullptr); }
    RecordingVibrationPlugin(const RecordingVibrationPlugin&) = delete;
    RecordingVibrationPlugin& operator=(const RecordingVibrationPlugin&) = delete;

    bool IsVibrationAvailable() override { return available; }
    void Vibrate(std::int64_t milliseconds, int amplitude) override {
        requests.push_back({milliseconds, amplitude});
    }

    bool available;
    std::vector<Request> requests;
};

}  // namespace testing_support
