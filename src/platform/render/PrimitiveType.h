#pragma once

#include <array>
#include <string_view>

#include "platform/render/NamedEnumTraits.h"

namespace engine {

/// The procedural mesh shapes a MeshRenderer can show; written by name in data ("_mesh": "Capsule").
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Cone };

template <>
struct EnumNames<PrimitiveType> {
    static constexpr std::array<std::string_view, 6> names{"Box",      "Sphere", "Capsule",
                                                           "Cylinder", "Plane",  "Cone"};
    static constexpr std::string_view what = "mesh shape";
};

template <>
struct FieldTraits<PrimitiveType> : NamedEnumTraits<PrimitiveType> {};

}  // namespace engine
