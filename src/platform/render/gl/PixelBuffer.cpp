/*
 * Looks up single pixels in a tightly packed, bottom-up RGBA array and saves it as a PNG, dropping
 * alpha and flipping the rows on the way.
 */
#include "platform/render/gl/PixelBuffer.h"

#include <stb_image_write.h>

#include "platform/core/Assert.h"

namespace engine {

glm::u8vec4 PixelBuffer::At(int x, int y) const {
    INK_ASSERT(x >= 0 && y >= 0 && x < width && y < height, "pixel outside the buffer");
    // Widened before multiplying, so a large picture can't overflow int. With width 4, pixel (1,
    // 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

glm::vec4 PixelBuffer::ColorAt(int x, int y) const {
    return glm::vec4(At(x, y)) / 255.0f;
}

bool PixelBuffer::WritePng(const std::string& file, std::string& error) const {
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 is read from stored row 2.
        const size_t from = static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        const size_t to = static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[to + static_cast<size_t>(x) * 3 + static_cast<size_t>(c)] =
                    rgba[from + static_cast<size_t>(x) * 4 + static_cast<size_t>(c)];
    }
    // The last argument is the row stride: 3 bytes a pixel, no padding.
    if (!stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3)) {
        error = "can't write the PNG '" + file + "'";
        return false;
    }
    return true;
}

}  // namespace engine
