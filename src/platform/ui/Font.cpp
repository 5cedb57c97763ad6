/*
 * Turns a TrueType file into measured, positioned text and the glyph atlases it is drawn from.
 * Measure and Layout both decode into _codepoints and then break into _lines; each call overwrites
 * this shared scratch, so nothing in it survives to the next. Advances and line metrics are read
 * from the font at the exact size, while glyph boxes come from a bucket's Baked atlas and are
 * scaled. Bake alone fills _baked, either by collecting what Prepare started in _baking or by
 * rasterising on the spot.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <array>
#include <limits>
#include <system_error>

#include <stb_truetype.h>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/Assets.h"

namespace engine {

namespace {

struct CodeRange {
    char32_t first;
    int count;
};

// What interface text in English and Russian needs, small enough to rasterise at once.
constexpr std::array<CodeRange, 4> kRanges{{
    {0x20, 0x5F},    // ASCII
    {0xA0, 0x60},    // Latin-1
    {0x400, 0x60},   // Cyrillic
    {0x2013, 0x14},  // dashes, quotes, bullet, ellipsis
}};

// Must stay in ascending order: BucketFor takes the first entry that is large enough.
constexpr std::array<int, 11> kBuckets{12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128};
constexpr int kMaxAtlasSide = 4096;
constexpr char32_t kReplacement = U'?';

// Maps a character to its slot in Baked::chars by adding up the counts of the ranges before its
// own: 'A' (0x41) gives 33, and U+0410 gives 95 + 96 + 16 = 207. Returns -1 for a character
// outside the ranges. Rasterise fills the slots in the same order.
int RangeIndex(char32_t c) {
    int base = 0;
    for (const CodeRange& r : kRanges) {
        if (c >= r.first && c < r.first + static_cast<char32_t>(r.count))
            return base + static_cast<int>(c - r.first);
        base += r.count;
    }
    return -1;
}

// Decodes UTF-8, turning malformed bytes into characters the atlas lacks (shown as '?').
void Decode(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // can't start a character.
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        // Keeps the lead byte's payload bits. For D0 96 that is 0x10, which the loop below turns
        // into (0x10 << 6) | 0x16 = 0x416.
        char32_t c = extra == 0   ? lead
                     : extra == 1 ? (lead & 0x1F)
                     : extra == 2 ? (lead & 0x0F)
                                  : (lead & 0x07);
        ++i;
        for (int k = 0; k < extra; ++k, ++i) {
            // Past the end of the text a zero stands in, which fails the continuation test, so a
            // sequence cut short counts as malformed and nothing is read out of range.
            const auto next = i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
            if ((next & 0xC0) != 0x80) {
                // The offending byte is not consumed: the outer loop reads it again as a lead, so
                // E2 41 becomes '?' followed by 'A'.
                extra = -1;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (extra < 0) c = 0xFFFD;
        if (c == U'\t') c = U' ';
        // Line breaks are kept although the atlas has no glyph for them, because BreakLines splits
        // on them; this has to come before the control character test.
        if (c == U'\n') {
            out.push_back(c);
            continue;
        }
        if (c < 0x20) continue;  // other control characters take no space
        out.push_back(RangeIndex(c) >= 0 ? c : kReplacement);
    }
}

}  // namespace

struct Font::Baked {
    FontAtlas atlas;
    std::vector<stbtt_packedchar> chars;  // the ranges' characters, one after the other
    bool fitted = true;                   // false: the glyphs did not fit the largest atlas

    const stbtt_packedchar* Glyph(char32_t codepoint) const {
        const int index = RangeIndex(codepoint);
        return index >= 0 ? &chars[static_cast<size_t>(index)] : nullptr;
    }
};

// Defined here because destroying the unique_ptr members needs the full types of Baked and
// stbtt_fontinfo, which the header only declares.
Font::~Font() = default;

Font* Font::Get(const std::string& name) {
    // A failed load is stored as null too, so later calls neither retry the file nor log again.
    // Fonts stay in the cache until the program exits, which keeps the returned pointers valid.
    static std::map<std::string, std::unique_ptr<Font>> cache;
    if (auto found = cache.find(name); found != cache.end()) return found->second.get();
    const std::filesystem::path file = name + ".ttf";
    const std::filesystem::path shipped = FileSystem::Join(Assets::Root() / "fonts", file);
    const std::filesystem::path system = FileSystem::Join("/usr/share/fonts/truetype/dejavu", file);
    std::string error;
    std::unique_ptr<Font> font = Load(FileSystem::Exists(shipped) ? shipped : system, error);
    if (!font)
        Log::Error("font '" + name + "': " + error + " (install fonts-dejavu-core or put " + file.string() +
                   " in assets/fonts)");
    return cache.emplace(name, std::move(font)).first->second.get();
}

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file, std::string& error) {
    const auto bytes = FileSystem::ReadAll(file);
    if (!bytes) {
        error = file.string() + ": can't read the font file";
        return nullptr;
    }
    // The constructor is private, so std::make_unique can't be used.
    std::unique_ptr<Font> font(new Font());
    // stbtt_fontinfo keeps a pointer into these bytes instead of a copy, so _data must be filled
    // before stbtt_InitFont and not be resized afterwards.
    font->_data.assign(bytes->begin(), bytes->end());
    font->_info = std::make_unique<stbtt_fontinfo>();
    const int offset = stbtt_GetFontOffsetForIndex(font->_data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(font->_info.get(), font->_data.data(), offset)) {
        error = file.string() + ": not a TrueType font";
        return nullptr;
    }
    return font;
}

// Rounds up to the next bucket, so glyphs are normally shrunk and not enlarged: 17 gives 20, and
// 16 stays 16. Anything above 128 gets 128 and is scaled up.
int Font::BucketFor(float pixelSize) {
    for (int bucket : kBuckets)
        if (pixelSize <= static_cast<float>(bucket)) return bucket;
    return kBuckets.back();
}

const FontAtlas& Font::Atlas(float pixelSize) {
    return Bake(BucketFor(pixelSize)).atlas;
}

void Font::Prepare(float pixelSize) {
    const int bucket = BucketFor(pixelSize);
    if (_baked.count(bucket) || _baking.count(bucket)) return;
    // The glyphs are read from the font's bytes, which never change once loaded, into an atlas of
    // the bake's own: nothing is shared with the main thread until Bake takes the result.
    try {
        // The explicit async policy forces a thread; the default one may defer the work until
        // get(). The task keeps the font's address, so the font must stay where it is while a bake
        // is under way.
        _baking.emplace(bucket, std::async(std::launch::async, [this, bucket] { return Rasterise(bucket); }));
    } catch (const std::system_error&) {
        // No thread to be had: the atlas is rasterised when it is first drawn, as without this.
    }
}

bool Font::HasAtlas(float pixelSize) const {
    const int bucket = BucketFor(pixelSize);
    return _baked.count(bucket) || _baking.count(bucket);
}

// Returns the bucket's atlas, making it if need be. Entries are not removed while the font lives
// and sit behind unique_ptr, so references to a Baked outlast later bakes of other sizes.
Font::Baked& Font::Bake(int bucket) {
    auto& slot = _baked[bucket];
    if (slot) return *slot;
    if (auto pending = _baking.find(bucket); pending != _baking.end()) {
        // get() blocks until the thread is done and can be called just once per future, hence the
        // erase that follows.
        slot = pending->second.get();
        _baking.erase(pending);
    } else {
        slot = Rasterise(bucket);
    }
    // Reported here and not in Rasterise, which may be on another thread. Later calls return early
    // above, so each bucket is reported once.
    if (!slot->fitted)
        Log::Error("font atlas for " + std::to_string(bucket) + " px does not fit in " +
                   std::to_string(kMaxAtlasSide) + " x " + std::to_string(kMaxAtlasSide));
    return *slot;
}

std::unique_ptr<Font::Baked> Font::Rasterise(int bucket) const {
    auto baked = std::make_unique<Baked>();
    int total = 0;
    for (const CodeRange& r : kRanges) total += r.count;
    // Sized in full before the ranges take pointers into it; growing it later would leave them
    // dangling.
    baked->chars.assign(static_cast<size_t>(total), stbtt_packedchar{});
    std::array<stbtt_pack_range, kRanges.size()> ranges{};
    int base = 0;
    for (size_t i = 0; i < kRanges.size(); ++i) {
        // STBTT_POINT_SIZE makes the size an em size, matching stbtt_ScaleForMappingEmToPixels in
        // Layout; a plain number would mean the height from ascent to descent, and glyphs would
        // not match their advances.
        ranges[i].font_size = STBTT_POINT_SIZE(static_cast<float>(bucket));
        ranges[i].first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
        ranges[i].num_chars = kRanges[i].count;
        ranges[i].chardata_for_range = baked->chars.data() + base;
        base += kRanges[i].count;
    }
    // Start small and double until every glyph fits, so small sizes take little memory.
    FontAtlas& atlas = baked->atlas;
    atlas.pixelSize = bucket;
    // Doubles the shorter side, width first: 256 x 256, 512 x 256, 512 x 512 and so on up to 4096
    // x 4096.
    for (int width = 256, height = 256; width <= kMaxAtlasSide && height <= kMaxAtlasSide;) {
        // Clears whatever a failed attempt drew; those rows had another length.
        atlas.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        stbtt_pack_context context;
        bool packed = false;
        // One pixel of padding keeps filtering from picking up a neighbouring glyph.
        if (stbtt_PackBegin(&context, atlas.pixels.data(), width, height, 0, 1, nullptr)) {
            stbtt_PackSetOversampling(&context, 1, 1);
            // Returns zero if even one glyph found no room, which sends the loop on to the next
            // size.
            packed = stbtt_PackFontRanges(&context, _data.data(), 0, ranges.data(),
                                          static_cast<int>(ranges.size()));
            stbtt_PackEnd(&context);
        }
        if (packed) {
            // The glyphs are packed from the top row down: the rows below the lowest, but for one
            // left clear under its edge for the filtering, are cut off.
            int used = 0;
            for (const stbtt_packedchar& glyph : baked->chars)
                used = std::max(used, static_cast<int>(glyph.y1));
            atlas.width = width;
            atlas.height = std::min(height, used + 1);
            // Rows are stored top first, so shortening the vector drops the bottom ones: at width
            // 512 with the lowest edge at 180, 181 rows or 92672 bytes remain. Glyph boxes are in
            // pixels and stay valid; Layout divides by the reduced height.
            atlas.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(atlas.height));
            atlas.pixels.shrink_to_fit();
            // Rasterises the bucket again and hands over just the pixels. The same bytes and sizes
            // pack the same way, so they match the glyph boxes already held. It captures the font
            // and must not be called after the font is gone.
            atlas.repaint = [this, bucket] { return Rasterise(bucket)->atlas.pixels; };
            return baked;
        }
        (width <= height ? width : height) *= 2;
    }
    // A single empty pixel keeps Layout's divisions by width and height valid.
    atlas = FontAtlas{1, 1, bucket, {0}, {}};
    // Failed attempts may have left boxes behind. With all of them empty, Layout skips every quad
    // but still advances and measures as usual.
    baked->chars.assign(baked->chars.size(), stbtt_packedchar{});
    baked->fitted = false;
    return baked;
}

// How far the pen moves after `codepoint`, kerned against `next`; a zero `next` means nothing
// follows on the line.
float Font::Advance(char32_t codepoint, char32_t next, float scale) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(_info.get(), static_cast<int>(codepoint), &advance, &bearing);
    const int kern =
        next ? stbtt_GetCodepointKernAdvance(_info.get(), static_cast<int>(codepoint), static_cast<int>(next))
             : 0;
    return static_cast<float>(advance + kern) * scale;
}

// Sums the advances of [begin, end). The last character is not kerned against what lies beyond, so
// the widths of two halves need not add up to the width of the whole.
float Font::Width(size_t begin, size_t end, float scale) const {
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i)
        width += Advance(_codepoints[i], i + 1 < end ? _codepoints[i + 1] : 0, scale);
    return width;
}

// Fills _lines with ranges of _codepoints, leaving out the '\n' between them. When wrapping, the
// spaces at a break belong to neither line, and trailing spaces are dropped.
void Font::BreakLines(float scale, float maxWidth, bool wrap) {
    _lines.clear();
    const size_t count = _codepoints.size();
    if (count == 0) return;  // no text takes no space, not one empty line
    size_t paragraph = 0;
    // `<=` gives text ending in '\n' its last, empty line: "a\n" yields the ranges [0, 1) and [2,
    // 2).
    while (paragraph <= count) {
        size_t paragraphEnd = paragraph;
        while (paragraphEnd < count && _codepoints[paragraphEnd] != U'\n') ++paragraphEnd;
        if (!wrap) {
            _lines.push_back({paragraph, paragraphEnd, Width(paragraph, paragraphEnd, scale)});
        } else {
            size_t lineStart = paragraph, lineEnd = paragraph;
            float lineWidth = 0.0f;
            for (size_t i = paragraph; i < paragraphEnd;) {
                while (i < paragraphEnd && _codepoints[i] == U' ') ++i;
                const size_t wordStart = i;
                while (i < paragraphEnd && _codepoints[i] != U' ') ++i;
                if (wordStart == i) break;
                // Measures the whole line up to this word again, so the spaces and kerning between
                // words count. With characters 10 wide and a limit of 55, "aa bb" is 50 and fits,
                // while "aa bb cc" is 80 and sends "cc" to the next line.
                const float width = Width(lineStart, i, scale);
                // The second condition keeps the first word on its line however wide it is, so no
                // empty line is put before it.
                if (width > maxWidth && lineEnd > lineStart) {
                    _lines.push_back({lineStart, lineEnd, lineWidth});
                    lineStart = wordStart;
                    lineWidth = Width(lineStart, i, scale);
                } else {
                    lineWidth = width;
                }
                lineEnd = i;
            }
            _lines.push_back({lineStart, lineEnd, lineWidth});
        }
        paragraph = paragraphEnd + 1;
    }
}

float Font::LineHeight(float size) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(_info.get(), &ascent, &descent, &gap);
    // Descent is negative below the baseline, so subtracting it adds. With ascent 800, descent
    // -200, gap 100 and an em of 1000, size 20 gives 22.
    return static_cast<float>(ascent - descent + gap) * stbtt_ScaleForMappingEmToPixels(_info.get(), size);
}

// The gap counts between lines but not after the last: with the same metrics, three lines take 2 *
// 22 + 20 = 64.
float Font::BlockHeight(size_t lines, float size) const {
    if (lines == 0) return 0.0f;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(_info.get(), &ascent, &descent, &gap);
    return static_cast<float>(lines - 1) * LineHeight(size) +
           static_cast<float>(ascent - descent) * stbtt_ScaleForMappingEmToPixels(_info.get(), size);
}

glm::vec2 Font::Measure(std::string_view text, float size) {
    Decode(text, _codepoints);
    const float scale = stbtt_ScaleForMappingEmToPixels(_info.get(), size);
    BreakLines(scale, std::numeric_limits<float>::infinity(), false);
    float width = 0.0f;
    for (const Line& line : _lines) width = std::max(width, line.width);
    return {width, BlockHeight(_lines.size(), size)};
}

void Font::Layout(std::string_view text, float size, const Rect& rect, TextAnchor alignment, bool wrap,
                  TextLayout& out, float pixelsPerUnit) {
    out.Clear();
    Decode(text, _codepoints);
    const float scale = stbtt_ScaleForMappingEmToPixels(_info.get(), size);
    BreakLines(scale, rect.width, wrap);

    int ascentUnits = 0, descentUnits = 0, gapUnits = 0;
    stbtt_GetFontVMetrics(_info.get(), &ascentUnits, &descentUnits, &gapUnits);
    const float ascent = static_cast<float>(ascentUnits) * scale;
    const float lineHeight = LineHeight(size);
    const float blockHeight = BlockHeight(_lines.size(), size);

    // Relies on TextAnchor's values running row by row: 5 gives column 2 and row 1, the middle
    // right.
    const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
    const float top = row == 0   ? rect.YMax()
                      : row == 1 ? rect.Center().y + blockHeight * 0.5f
                                 : rect.YMin() + blockHeight;

    // May wait for a bake or do one here. Size 18 at 2 pixels per unit asks for 36 px and gets
    // bucket 40, so fromBucket is 0.45 and a glyph 20 atlas pixels wide becomes 9 units, or 18 px
    // drawn.
    const Baked& baked = Bake(BucketFor(size * pixelsPerUnit));
    const float fromBucket = size / static_cast<float>(baked.atlas.pixelSize);
    const float invWidth = 1.0f / static_cast<float>(baked.atlas.width);
    const float invHeight = 1.0f / static_cast<float>(baked.atlas.height);
    out.atlas = &baked.atlas;

    if (_lines.empty()) return;
    float left = std::numeric_limits<float>::infinity(), right = -left;
    float widest = 0.0f;
    for (size_t l = 0; l < _lines.size(); ++l) {
        const Line& line = _lines[l];
        const float start = column == 0   ? rect.XMin()
                            : column == 1 ? rect.Center().x - line.width * 0.5f
                                          : rect.XMax() - line.width;
        left = std::min(left, start);
        right = std::max(right, start + line.width);
        widest = std::max(widest, line.width);
        // y grows upwards, so each further line is subtracted.
        const float baseline = top - ascent - static_cast<float>(l) * lineHeight;
        float pen = start;
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = _codepoints[i];
            const stbtt_packedchar* g = baked.Glyph(c);
            // Spaces have an empty box: they add no quad but still move the pen below.
            if (g && g->x1 > g->x0 && g->y1 > g->y0) {
                GlyphQuad& quad = out.glyphs.emplace_back();
                // The packed offsets grow downwards from the baseline, so yoff2, the lower edge,
                // gives the quad's minimum y. For the same reason uvMin takes y1, the lower row in
                // the atlas.
                quad.min = {pen + g->xoff * fromBucket, baseline - g->yoff2 * fromBucket};
                quad.max = {pen + g->xoff2 * fromBucket, baseline - g->yoff * fromBucket};
                quad.uvMin = {static_cast<float>(g->x0) * invWidth, static_cast<float>(g->y1) * invHeight};
                quad.uvMax = {static_cast<float>(g->x1) * invWidth, static_cast<float>(g->y0) * invHeight};
            }
            // The same steps as in Width, so the pen ends at start + line.width and alignment
            // matches what is drawn.
            pen += Advance(c, i + 1 < line.end ? _codepoints[i + 1] : 0, scale);
        }
    }
    out.lineCount = static_cast<int>(_lines.size());
    out.size = {widest, blockHeight};
    out.bounds = {left, top - blockHeight, right - left, blockHeight};
}

}  // namespace engine
