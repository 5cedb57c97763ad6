#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/core/FieldTraits.h"

namespace engine {

/// The bones of the humanoid mannequin that clips animate, by the names clips and skeletons use.
enum class HumanBone {
    Pelvis,
    Spine,
    Chest,
    Head,
    UpperArmLeft,
    LowerArmLeft,
    UpperArmRight,
    LowerArmRight,
    UpperLegLeft,
    LowerLegLeft,
    UpperLegRight,
    LowerLegRight,
};

inline constexpr std::size_t kHumanBoneCount = 12;

/// The bone's name in clip and skeleton data ("pelvis", "upperArmLeft", ...).
std::string_view HumanBoneName(HumanBone bone);
/// The bone with this name, if any.
std::optional<HumanBone> FindHumanBone(std::string_view name);
/// Every bone name, comma separated, for error messages.
std::string_view HumanBoneNames();

/// In data files a bone is written by its name: "bone": "upperArmLeft".
template <>
struct FieldTraits<HumanBone> {
    static bool Load(HumanBone& v, const nlohmann::json& j, LoadContext& ctx, std::string& error);
    static void Copy(HumanBone& d, const HumanBone& s, const CopyContext&) { d = s; }
};

}  // namespace engine
