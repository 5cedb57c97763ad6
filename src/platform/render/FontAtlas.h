#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A font's glyphs rasterised at one pixel size, packed into one single-channel coverage image.
/// Row 0 is the image's first row (upload it as is); glyph uvs count v from that row.
struct FontAtlas {
    int width = 0;
    int height = 0;
    int pixelSize = 0;  ///< the em size the glyphs were rasterised at
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
