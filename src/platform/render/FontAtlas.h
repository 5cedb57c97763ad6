#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// A font's glyphs rasterised at one pixel size, packed into one single-channel coverage image.
/// Row 0 is the image's first row (upload it as is); glyph uvs count v from that row.
///
/// The image is wanted only until a drawer has it in a texture: the drawer lets it go then, and it
/// is painted again (byte for byte the same) should another drawer ask for it.
struct FontAtlas {
    int width = 0;
    int height = 0;
    int pixelSize = 0;  ///< the em size the glyphs were rasterised at
    /// width × height coverage bytes; empty while let go (Pixels paints them again).
    mutable std::vector<std::uint8_t> pixels;
    /// Paints the image again; none for an atlas that can't be, which then keeps its image.
    std::function<std::vector<std::uint8_t>()> repaint;

    /// The image, painted again first if it was let go.
    const std::vector<std::uint8_t>& Pixels() const {
        if (pixels.empty() && repaint) pixels = repaint();
        return pixels;
    }
    bool PixelsHeld() const { return !pixels.empty() || !repaint; }
    /// Lets the image go if it can be painted again.
    void ReleasePixels() const {
        if (repaint) std::vector<std::uint8_t>().swap(pixels);
    }
};

}  // namespace engine
