#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIElement.h"

INK_REGISTER(engine::Image)

void engine::Image::Reflect(FieldList<Image>& f) {
    f.Add("_sprite", &Image::_sprite)
        .Add("_cornerRadius", &Image::_cornerRadius)
        .Add("_fillMethod", &Image::_fillMethod)
        .Add("_fillOrigin", &Image::_fillOrigin)
        .Add("_fillClockwise", &Image::_fillClockwise)
        .Add("_fillAmount", &Image::_fillAmount);
}

namespace engine {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Points are worked out in the unit square [-1, 1]^2 centred on the rectangle, then stretched onto
// it; uvs are the same points moved to [0, 1].
UIVertex FromSquare(const Rect& rect, glm::vec2 p) {
    return {rect.Center() + p * rect.Size() * 0.5f, (p + 1.0f) * 0.5f};
}

void AddQuad(const Rect& rect, glm::vec2 min, glm::vec2 max, std::vector<UIVertex>& out) {
    const UIVertex bl = FromSquare(rect, min), br = FromSquare(rect, {max.x, min.y});
    const UIVertex tr = FromSquare(rect, max), tl = FromSquare(rect, {min.x, max.y});
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

// Where a ray from the centre at `angle` leaves the unit square.
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    glm::vec2 p = d / std::max(std::abs(d.x), std::abs(d.y));
    // Snap the rounding error of sin and cos away, so quarter fills end exactly on the edge middles.
    for (int i = 0; i < 2; ++i) p[i] = std::abs(p[i]) < 1e-5f ? 0.0f : p[i];
    return p;
}

void AddRadial(const Rect& rect, int origin, bool clockwise, float amount, std::vector<UIVertex>& out) {
    const float start =
        (static_cast<float>(std::clamp(origin, 0, 3)) - 1.0f) * (kTau / 4.0f);  // bottom = -90°
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * kTau;

    // The outline of the swept part: its start on the edge, the corners it passes, its end.
    std::array<float, 6> offsets{};
    size_t count = 0;
    offsets[count++] = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const float corner = kTau / 8.0f + static_cast<float>(i) * (kTau / 4.0f);
        float offset = std::fmod((corner - start) * direction, kTau);
        if (offset < 0.0f) offset += kTau;
        if (offset <= 0.0f || offset >= sweep) continue;
        size_t at = count++;  // insertion keeps the outline in sweep order
        for (; at > 1 && offsets[at - 1] > offset; --at) offsets[at] = offsets[at - 1];
        offsets[at] = offset;
    }
    offsets[count++] = sweep;

    const UIVertex centre = FromSquare(rect, {0.0f, 0.0f});
    for (size_t i = 0; i + 1 < count; ++i) {
        const UIVertex a = FromSquare(rect, SquareEdge(start + direction * offsets[i]));
        const UIVertex b = FromSquare(rect, SquareEdge(start + direction * offsets[i + 1]));
        // Counter-clockwise on screen either way round.
        if (clockwise)
            out.insert(out.end(), {centre, b, a});
        else
            out.insert(out.end(), {centre, a, b});
    }
}

}  // namespace

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::FillTriangles(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount,
                          std::vector<UIVertex>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::None) amount = 1.0f;
    if (amount <= 0.0f) return;
    const float reach = -1.0f + 2.0f * amount;  // how far the band reaches across the unit square
    switch (method) {
    case FillMethod::None:
        AddQuad(rect, {-1.0f, -1.0f}, {1.0f, 1.0f}, out);
        break;
    case FillMethod::Horizontal:
        if (origin == 1)
            AddQuad(rect, {-reach, -1.0f}, {1.0f, 1.0f}, out);
        else
            AddQuad(rect, {-1.0f, -1.0f}, {reach, 1.0f}, out);
        break;
    case FillMethod::Vertical:
        if (origin == 1)
            AddQuad(rect, {-1.0f, -reach}, {1.0f, 1.0f}, out);
        else
            AddQuad(rect, {-1.0f, -1.0f}, {1.0f, reach}, out);
        break;
    case FillMethod::Radial360:
        AddRadial(rect, origin, clockwise, amount, out);
        break;
    }
}

void Image::BuildMesh(const UIElement& element, UIMesh& out) const {
    out.Clear();
    FillTriangles(element.rect, _fillMethod, _fillOrigin, _fillClockwise, _fillAmount, out.vertices);
    for (UIVertex& v : out.vertices) v.position = RectTransform::ToScreen(element.toScreen, v.position);
}

}  // namespace engine
