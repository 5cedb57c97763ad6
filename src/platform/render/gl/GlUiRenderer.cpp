/*
 * Turns a UiDrawSource's list into as few OpenGL draws as the order of its items allows. Draw
 * fetches the list and sets the blending state, Append copies each item's vertices into a shared
 * buffer, and Flush sends that buffer out whenever a different texture is needed and once more at
 * the end. Textures are uploaded on first use and kept in two caches, fonts by atlas address and
 * sprites by path, until the destructor deletes them. One shader handles flat colour, sprites and
 * text, told apart by a number in each vertex, which is what lets them share a draw.
 */
#include "platform/render/gl/GlUiRenderer.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <span>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <stb_image.h>

#include "platform/core/Log.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/scene/Assets.h"

namespace engine {

namespace {

// Position is in pixels with y counted up from the bottom edge: on a screen 800 wide, x = 600
// gives 600 / 800 * 2 - 1 = 0.5. Adding 0.5 before the cut to int rounds kind to the nearest whole
// number.
constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 rectSize;
layout(location = 4) in float cornerRadius;
layout(location = 5) in float kind;
uniform vec2 screenSize;
out vec2 fragmentUv;
out vec4 fragmentColor;
flat out vec3 shape;  // rectangle size, corner radius
flat out int fragmentKind;
void main() {
    fragmentUv = uv;
    fragmentColor = color;
    shape = vec3(rectSize, cornerRadius);
    fragmentKind = int(kind + 0.5);
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Sprites are stored with their top row first while image uvs count v up from the bottom edge;
// atlas uvs already count from the atlas's first row.
constexpr const char* kUiFragment = R"(#version 330 core
in vec2 fragmentUv;
in vec4 fragmentColor;
flat in vec3 shape;
flat in int fragmentKind;
uniform sampler2D image;
out vec4 color;
void main() {
    vec4 c = fragmentColor;
    if (fragmentKind == 1) c *= texture(image, vec2(fragmentUv.x, 1.0 - fragmentUv.y));
    if (fragmentKind == 2) c.a *= texture(image, fragmentUv).r;
    if (shape.z > 0.0) {
        vec2 p = (fragmentUv - 0.5) * shape.xy;
        vec2 q = abs(p) - (shape.xy * 0.5 - shape.z);
        float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - shape.z;
        c.a *= clamp(0.5 - outside, 0.0, 1.0);
    }
    if (c.a <= 0.0) discard;
    color = c;
}
)";

unsigned int UploadTexture(int width, int height, GLenum format, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed. Under the default alignment of 4, a one-channel atlas whose width
    // is not a multiple of 4 would be read with padding it lacks, and its rows would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // No mipmaps are uploaded, so the minifying filter must be one that needs none; the default
    // would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

std::unique_ptr<GlUiRenderer> GlUiRenderer::Create(std::string& error) {
    std::unique_ptr<GlUiRenderer> ui(new GlUiRenderer());
    ui->_program = GlProgram::Build("interface", kUiVertex, kUiFragment, error);
    if (!ui->_program) return nullptr;
    ui->_screenLocation = ui->_program->Location("screenSize");
    ui->_program->Use();
    // A sampler's unit is kept by the program, so setting it once is enough; Draw selects the
    // matching unit 0.
    GlProgram::Set(ui->_program->Location("image"), 0);

    constexpr size_t stride = sizeof(Vertex);
    // The first number of each call must match the layout location in kUiVertex, and the second
    // its count of floats.
    ui->_stream.Attribute(0, 2, stride, offsetof(Vertex, position));
    ui->_stream.Attribute(1, 2, stride, offsetof(Vertex, uv));
    ui->_stream.Attribute(2, 4, stride, offsetof(Vertex, color));
    ui->_stream.Attribute(3, 2, stride, offsetof(Vertex, rectSize));
    ui->_stream.Attribute(4, 1, stride, offsetof(Vertex, cornerRadius));
    ui->_stream.Attribute(5, 1, stride, offsetof(Vertex, kind));
    return ui;
}

GlUiRenderer::~GlUiRenderer() {
    for (const auto& [atlas, entry] : _atlases) glDeleteTextures(1, &entry.texture);
    for (const auto& [path, texture] : _sprites) glDeleteTextures(1, &texture);
}

// An entry is reused only while the atlas keeps its size; a change in either dimension replaces
// the texture.
unsigned int GlUiRenderer::AtlasTexture(const FontAtlas& atlas) {
    auto found = _atlases.find(&atlas);
    if (found != _atlases.end() && found->second.width == atlas.width && found->second.height == atlas.height)
        return found->second.texture;
    if (found != _atlases.end()) glDeleteTextures(1, &found->second.texture);
    const unsigned int texture = UploadTexture(atlas.width, atlas.height, GL_RED, atlas.Pixels().data());
    _atlases[&atlas] = {texture, atlas.width, atlas.height};
    // The texture holds the glyphs now; the atlas paints them again should another drawer ask.
    atlas.ReleasePixels();
    return texture;
}

unsigned int GlUiRenderer::SpriteTexture(const std::string& path) {
    if (auto found = _sprites.find(path); found != _sprites.end()) return found->second;
    std::filesystem::path file = Assets::Root() / "resources" / path;
    if (!file.has_extension()) file += ".png";
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    unsigned int texture = 0;
    if (pixels) {
        texture = UploadTexture(width, height, GL_RGBA, pixels);
        stbi_image_free(pixels);
    } else {
        Log::Warning("sprite '" + path + "' (" + file.string() + ") can't be read: " + stbi_failure_reason() +
                     "; the image is drawn in its colour alone");
    }
    // A failed load is stored too, as 0, so the file is not tried again and the warning appears
    // once per path.
    _sprites.emplace(path, texture);
    return texture;
}

void GlUiRenderer::Draw(UiDrawSource& source, glm::ivec2 screenSize) {
    source.BuildDrawList(_list);
    if (_list.items.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that coverage adds up: 0.5 drawn over 0.5 leaves 0.5 +
    // 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program->Use();
    GlProgram::Set(_screenLocation, glm::vec2(screenSize));
    glActiveTexture(GL_TEXTURE0);
    _vertices.clear();
    _batchTexture = 0;
    for (const UiDrawItem& item : _list.items) Append(item);
    Flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GlUiRenderer::Append(const UiDrawItem& item) {
    float kind = 0.0f;
    unsigned int texture = 0;
    if (item.atlas) {
        kind = 2.0f;
        texture = AtlasTexture(*item.atlas);
    } else if (item.sprite && !item.sprite->empty()) {
        texture = SpriteTexture(*item.sprite);
        if (texture) kind = 1.0f;
    }
    // Flat colour needs no texture, so it joins whatever batch is open.
    if (texture && texture != _batchTexture) {
        // What is waiting belongs to the old texture, so it must go out before the switch. Flat,
        // sprite A, flat, sprite A, text makes three draws: the first flat, the next three
        // together, then the text.
        Flush();
        _batchTexture = texture;
    }
    const float radius = std::max(item.cornerRadius, 0.0f);
    for (uint32_t i = item.firstVertex, end = item.firstVertex + item.vertexCount; i < end; ++i) {
        const UIVertex& v = _list.vertices[i];
        _vertices.push_back({v.position, v.uv, item.color, item.rectSize, radius, kind});
    }
}

void GlUiRenderer::Flush() {
    if (_vertices.empty()) return;
    // Bound here and not in Append, since an upload in between changes the binding.
    glBindTexture(GL_TEXTURE_2D, _batchTexture);
    _stream.Draw(GL_TRIANGLES, std::span<const Vertex>(_vertices));
    _vertices.clear();
}

}  // namespace engine
