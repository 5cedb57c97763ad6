#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

/// An RGBA picture read back from the GPU: 8 bits a channel, rows from the bottom up as the screen's
/// y axis runs, so At(x, y) takes the same pixel coordinates as pointers and Camera screen points.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< width × height × 4 bytes, bottom row first.

    /// The pixel at (x, y), origin bottom-left; channels 0 to 255.
    glm::u8vec4 At(int x, int y) const;
    /// The same as colours from 0 to 1.
    glm::vec4 ColorAt(int x, int y) const;
    /// Writes a PNG (opaque RGB, top row first as image files are); false with `error` if it can't.
    bool WritePng(const std::string& file, std::string& error) const;
};

}  // namespace engine
