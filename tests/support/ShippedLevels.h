#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

/// The levels shipped, Level_1 up to the highest numbered scene, as CTest's level runs glob them.
inline int ShippedLevels() {
    int highest = 0;
    for (const auto& file : std::filesystem::directory_iterator("assets/scenes")) {
        const std::string name = file.path().stem().string();
        if (name.rfind("Level_", 0) == 0) highest = std::max(highest, std::stoi(name.substr(6)));
    }
    return highest;
}
