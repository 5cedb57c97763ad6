#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Project-wide data from assets/ProjectSettings.json: tags, the 32 layers, the layer collision
/// matrix, the normal physics step, the frame-time cap and the first scene.
class ProjectSettings {
public:
    static constexpr int LayerCount = 32;

    /// Reads the file; on bad data fills `error` and keeps the built-in defaults.
    bool Load(const std::filesystem::path& file, std::string& error);

    int NameToLayer(std::string_view name) const;  ///< -1 when no layer has that name.
    const std::string& LayerToName(int layer) const;
    bool HasTag(std::string_view tag) const;
    const std::vector<std::string>& Tags() const { return _tags; }
    /// Whether objects on layers a and b may touch (collide or trigger).
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    float FixedDeltaTime() const { return _fixedDeltaTime; }
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    const std::string& StartScene() const { return _startScene; }

private:
    std::array<std::string, LayerCount> _layers{"Default", "TransparentFX", "Ignore Raycast",
                                                "",        "Water",         "UI"};
    std::vector<std::string> _tags{"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                   "MainCamera", "Player",  "GameController"};
    std::array<uint32_t, LayerCount> _collides{};
    float _fixedDeltaTime = 0.02f;
    float _maximumDeltaTime = 1.0f / 3.0f;
    std::string _startScene = "Startup";

public:
    ProjectSettings() { _collides.fill(0xFFFFFFFFu); }
};

}  // namespace engine
