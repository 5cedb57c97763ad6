#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

uint32_t Mesh::AddVertex(const glm::vec3& position, const glm::vec3& normal) {
    _positions.push_back(position);
    _normals.push_back(normal);
    return static_cast<uint32_t>(_positions.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    _indices.insert(_indices.end(), {a, b, c});
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::AddRevolution(const std::vector<glm::vec2>& profile, const std::vector<glm::vec2>& normals,
                         int segments) {
    // profile[i] = (radius, y); normals[i] = (radial, vertical). The seam column is doubled
    // so every ring closes without wrapping indices.
    const int S = segments;
    const uint32_t first = static_cast<uint32_t>(_positions.size());
    for (size_t i = 0; i < profile.size(); ++i) {
        for (int j = 0; j <= S; ++j) {
            const float angle = glm::two_pi<float>() * static_cast<float>(j % S) / S;
            const float s = std::sin(angle), c = std::cos(angle);
            AddVertex({profile[i].x * s, profile[i].y, profile[i].x * c},
                      glm::normalize(glm::vec3(normals[i].x * s, normals[i].y, normals[i].x * c)));
        }
    }
    const auto at = [&](size_t ring, int seg) { return first + static_cast<uint32_t>(ring * (S + 1) + seg); };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int j = 0; j < S; ++j) {
            const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            // At a pole or a tip one triangle of the quad has no area; it is left out.
            if (profile[i].x > 0.0f) AddTriangle(a, c, d);
            if (profile[i + 1].x > 0.0f) AddTriangle(a, b, c);
        }
    }
}

void Mesh::AddDisc(float radius, float y, float facing, int segments) {
    const int S = segments;
    const glm::vec3 normal(0.0f, facing, 0.0f);
    const uint32_t centre = AddVertex({0.0f, y, 0.0f}, normal);
    for (int j = 0; j <= S; ++j) {
        const float angle = glm::two_pi<float>() * static_cast<float>(j % S) / S;
        AddVertex({radius * std::sin(angle), y, radius * std::cos(angle)}, normal);
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(S); ++j) {
        const uint32_t rim = centre + 1 + j;
        if (facing > 0.0f)
            AddTriangle(centre, rim, rim + 1);
        else
            AddTriangle(centre, rim + 1, rim);
    }
}

void Mesh::Finish() {
    if (!_positions.empty()) {
        glm::vec3 lo = _positions[0], hi = _positions[0];
        for (const glm::vec3& p : _positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        _bounds = engine::Bounds{lo, hi};
    }
    // FNV-1a over the raw bytes of every array.
    std::uint64_t hash = 1469598103934665603ull;
    const auto add = [&hash](const auto& values) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        for (size_t i = 0; i < values.size() * sizeof(values[0]); ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    add(_positions);
    add(_normals);
    add(_indices);
    _fingerprint = hash;
}

std::shared_ptr<const Mesh> Mesh::Box(const glm::vec3& size) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec3 h = glm::abs(size) * 0.5f;
    // Per face: the outward normal n and two directions u, v with cross(u, v) = n, so the corners
    // -u-v, +u-v, +u+v, -u+v run counter-clockwise seen from outside.
    struct Face {
        glm::vec3 n, u, v;
    };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const Face& f : faces) {
        const auto corner = [&](float su, float sv) {
            return mesh->AddVertex((f.n + su * f.u + sv * f.v) * h, f.n);
        };
        const uint32_t a = corner(-1, -1), b = corner(1, -1), c = corner(1, 1), d = corner(-1, 1);
        mesh->AddQuad(a, b, c, d);
    }
    mesh->Finish();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Sphere(float radius, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const float r = std::abs(radius);
    const int rings = segments / 2;
    std::vector<glm::vec2> profile;
    std::vector<glm::vec2> normals;
    for (int k = 0; k <= rings; ++k) {
        const float phi = glm::pi<float>() * static_cast<float>(k) / rings;
        const float s = k == 0 || k == rings ? 0.0f : std::sin(phi);  // exact poles
        profile.emplace_back(r * s, r * std::cos(phi));
        normals.emplace_back(s, std::cos(phi));
    }
    mesh->AddRevolution(profile, normals, segments);
    mesh->Finish();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Capsule(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const float r = std::abs(radius);
    const float half = std::max(std::abs(height) * 0.5f - r, 0.0f);  // half length of the straight part
    const int quarter = segments / 4;
    std::vector<glm::vec2> profile;
    std::vector<glm::vec2> normals;
    // The top cap from its pole to its equator, then the bottom cap from its equator to its pole:
    // the band between the two equators is the straight part.
    const auto add = [&](int k, float centre) {
        const float phi = glm::half_pi<float>() * static_cast<float>(k) / quarter;
        const float s = k == 0 || k == 2 * quarter ? 0.0f : std::sin(phi);  // exact poles
        profile.emplace_back(r * s, centre + r * std::cos(phi));
        normals.emplace_back(s, std::cos(phi));
    };
    for (int k = 0; k <= quarter; ++k) add(k, half);
    // Without a straight part the two equators coincide; one of them is enough.
    for (int k = half > 0.0f ? quarter : quarter + 1; k <= 2 * quarter; ++k) add(k, -half);
    mesh->AddRevolution(profile, normals, segments);
    mesh->Finish();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const float r = std::abs(radius), h = std::abs(height) * 0.5f;
    mesh->AddRevolution({{r, h}, {r, -h}}, {{1, 0}, {1, 0}}, segments);
    mesh->AddDisc(r, h, 1.0f, segments);
    mesh->AddDisc(r, -h, -1.0f, segments);
    mesh->Finish();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Plane(const glm::vec2& size) {
    auto mesh = std::make_shared<Mesh>();
    const float hx = std::abs(size.x) * 0.5f, hz = std::abs(size.y) * 0.5f;
    const glm::vec3 up(0, 1, 0);
    const uint32_t a = mesh->AddVertex({-hx, 0, -hz}, up), b = mesh->AddVertex({-hx, 0, hz}, up),
                   c = mesh->AddVertex({hx, 0, hz}, up), d = mesh->AddVertex({hx, 0, -hz}, up);
    mesh->AddQuad(a, b, c, d);
    mesh->Finish();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Cone(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const float r = std::abs(radius), h = std::abs(height);
    // The side's outward normal is perpendicular to the slant from the tip (0, h) to the rim (r, 0).
    const glm::vec2 slant =
        glm::length(glm::vec2(h, r)) > 0.0f ? glm::normalize(glm::vec2(h, r)) : glm::vec2(1, 0);
    mesh->AddRevolution({{0, h * 0.5f}, {r, -h * 0.5f}}, {slant, slant}, segments);
    mesh->AddDisc(r, -h * 0.5f, -1.0f, segments);
    mesh->Finish();
    return mesh;
}

}  // namespace engine
