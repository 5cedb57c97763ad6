#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Rect.h"
#include "platform/render/FontAtlas.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"

struct stbtt_fontinfo;

namespace engine {

/// A TrueType font: measuring and laying out text, and the glyph atlases the drawer samples.
///
/// Sizes are em sizes (the font's em square spans `size` units). Glyphs are rasterised once per size
/// bucket (a few fixed pixel sizes, the next one up from the size asked for) covering Latin,
/// Latin-1 and Cyrillic letters and common punctuation; glyph boxes are scaled from the bucket to
/// the exact size, while advances and kerning use the exact size, so measuring never depends on the
/// bucket. Characters the atlas lacks are shown as '?'. Main thread only (Prepare's bakes run on
/// threads of their own, and are taken in by the main thread).
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// A font by name ("DejaVuSans", "DejaVuSans-Bold"): assets/fonts/<name>.ttf, else the system's
    /// DejaVu folder. Loaded once; null (reported once) when it can't be found or read.
    static Font* Get(const std::string& name);
    /// Reads a font file; null with `error` on failure.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file, std::string& error);

    /// Lays `text` (UTF-8, '\n' breaks lines) out in `rect` at em size `size`, all in the same units.
    /// With `wrap`, lines break between words to fit the rectangle's width (a word wider than the
    /// rectangle keeps a line of its own). `pixelsPerUnit` picks the atlas: the drawn pixel size is
    /// size × pixelsPerUnit. Replaces `out`'s contents, reusing its storage.
    void Layout(std::string_view text, float size, const Rect& rect, TextAnchor alignment, bool wrap,
                TextLayout& out, float pixelsPerUnit = 1.0f);
    /// The size of the text on one line per '\n', without wrapping.
    glm::vec2 Measure(std::string_view text, float size);
    /// Distance between baselines of consecutive lines.
    float LineHeight(float size) const;

    /// The atlas that text drawn at `pixelSize` pixels uses (rasterised on first use).
    const FontAtlas& Atlas(float pixelSize);
    /// Starts rasterising the atlas for `pixelSize` on a thread of its own, unless it is made or
    /// under way, so that the first frame to draw text of that size finds it ready or nearly so.
    /// Atlas and Layout wait for it.
    void Prepare(float pixelSize);
    /// Whether the atlas for `pixelSize` is made or being made.
    bool HasAtlas(float pixelSize) const;
    /// The pixel size that atlas was rasterised at.
    static int BucketFor(float pixelSize);

private:
    struct Baked;
    struct Line {
        size_t begin;
        size_t end;
        float width;
    };

    Font() = default;
    Baked& Bake(int bucket);
    /// Rasterises a bucket's atlas; reads only the font's bytes, so it runs on any thread.
    std::unique_ptr<Baked> Rasterise(int bucket) const;
    float Advance(char32_t codepoint, char32_t next, float scale) const;
    float Width(size_t begin, size_t end, float scale) const;
    float BlockHeight(size_t lines, float size) const;
    void BreakLines(float scale, float maxWidth, bool wrap);

    std::vector<unsigned char> _data;
    std::unique_ptr<stbtt_fontinfo> _info;
    std::map<int, std::unique_ptr<Baked>> _baked;
    // Bakes under way on other threads. Declared after the font's bytes: it goes first, and a font
    // being destroyed waits for its bakes before the bytes they read are freed.
    std::map<int, std::future<std::unique_ptr<Baked>>> _baking;
    // Scratch storage reused by every layout.
    std::vector<char32_t> _codepoints;
    std::vector<Line> _lines;
};

}  // namespace engine
