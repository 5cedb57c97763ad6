/*
 * Holds the project's layer names, tags and collision matrix, and fills them from a JSON file.
 * Loading builds a complete new settings object step by step and replaces the current one only
 * after the last check passes. Layer names come first, because the collision pairs are given by
 * name and resolved against them. Lookups by index check their range, so an index outside the 32
 * layers gives a neutral answer.
 */
#include "platform/core/ProjectSettings.h"

#include "platform/core/JsonText.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Gives LayerToName something to return by reference that outlives the call.
const std::string kNoName;
}

// When two layers share a name, the lower index wins. The empty name is refused up front, since it
// would otherwise match the first unnamed layer.
int ProjectSettings::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < LayerCount; ++i)
        if (_layers[i] == name) return i;
    return -1;
}

const std::string& ProjectSettings::LayerToName(int layer) const {
    return layer >= 0 && layer < LayerCount ? _layers[layer] : kNoName;
}

bool ProjectSettings::HasTag(std::string_view tag) const {
    for (const auto& t : _tags)
        if (t == tag) return true;
    return false;
}

// Row a holds one bit per other layer, so LayersCollide(0, 4) reads bit 4 of _collides[0].
bool ProjectSettings::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= LayerCount || b >= LayerCount) return false;
    return (_collides[a] >> b) & 1u;
}

// Both rows are written to keep the matrix symmetric, so the order of the arguments never matters.
// Separating layers 0 and 4 clears bit 4 in row 0 and bit 0 in row 4.
void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= LayerCount || b >= LayerCount) return;
    if (collide) {
        _collides[a] |= 1u << b;
        _collides[b] |= 1u << a;
    } else {
        _collides[a] &= ~(1u << b);
        _collides[b] &= ~(1u << a);
    }
}

bool ProjectSettings::Load(const std::filesystem::path& file, std::string& error) {
    nlohmann::json j;
    if (!JsonText::ReadFile(file, JsonText::MaxAssetBytes, j, error)) return false;
    const std::string where = file.string() + ": ";
    if (!j.is_object()) {
        error = where + "not a JSON object";
        return false;
    }
    // Starts from the built-in defaults, not from the current values: keys left out of the file
    // fall back to those, even on a second load.
    ProjectSettings next;
    if (j.contains("layers")) {
        const auto& layers = j["layers"];
        if (!layers.is_object()) {
            error = where + "\"layers\" must map layer numbers to names";
            return false;
        }
        for (auto it = layers.begin(); it != layers.end(); ++it) {
            // std::stoi throws on a key such as "abc"; index then stays -1 and the range check
            // below reports it.
            int index = -1;
            try {
                index = std::stoi(it.key());
            } catch (...) {
            }
            if (index < 0 || index >= LayerCount || !it.value().is_string()) {
                error = where + "layer entry \"" + it.key() + "\" must be a number 0-31 with a name";
                return false;
            }
            next._layers[index] = it.value().get<std::string>();
        }
    }
    if (j.contains("tags")) {
        if (!j["tags"].is_array()) {
            error = where + "\"tags\" must be an array of names";
            return false;
        }
        for (const auto& t : j["tags"]) {
            if (!t.is_string()) {
                error = where + "every tag must be a string";
                return false;
            }
            // File tags are added to the built-in ones, and a repeated tag is kept once.
            if (!next.HasTag(t.get<std::string>())) next._tags.push_back(t.get<std::string>());
        }
    }
    if (j.contains("ignoreCollisions")) {
        for (const auto& pair : j["ignoreCollisions"]) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                error = where + "\"ignoreCollisions\" holds pairs of layer names";
                return false;
            }
            const int a = next.NameToLayer(pair[0].get<std::string>());
            const int b = next.NameToLayer(pair[1].get<std::string>());
            if (a < 0 || b < 0) {
                error = where + "\"ignoreCollisions\" names an unknown layer in " + pair.dump();
                return false;
            }
            next.SetLayersCollide(a, b, false);
        }
    }
    // A missing key counts as success and leaves the default in `out`.
    auto number = [&](const char* key, float& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_number() || j[key].get<float>() <= 0.0f) {
            error = where + "\"" + key + "\" must be a positive number";
            return false;
        }
        out = j[key].get<float>();
        return true;
    };
    if (!number("fixedDeltaTime", next._fixedDeltaTime) ||
        !number("maximumDeltaTime", next._maximumDeltaTime))
        return false;
    if (j.contains("startScene")) {
        if (!j["startScene"].is_string()) {
            error = where + "\"startScene\" must be a scene name";
            return false;
        }
        next._startScene = j["startScene"].get<std::string>();
    }
    *this = next;
    return true;
}

}  // namespace engine
