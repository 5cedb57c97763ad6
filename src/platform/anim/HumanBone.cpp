/*
 * Translates between humanoid bones and their names in data, using one table for both directions;
 * the field loader goes through the same lookup.
 */
#include "platform/anim/HumanBone.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Kept in the order of HumanBone, since positions are cast to bones and back: "upperArmLeft" at 4
// is UpperArmLeft.
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "pelvis",        "spine",         "chest",        "head",         "upperArmLeft",  "lowerArmLeft",
    "upperArmRight", "lowerArmRight", "upperLegLeft", "lowerLegLeft", "upperLegRight", "lowerLegRight",
};
}  // namespace

std::string_view HumanBoneName(HumanBone bone) {
    return kNames[static_cast<std::size_t>(bone)];
}

std::optional<HumanBone> FindHumanBone(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<HumanBone>(i);
    return std::nullopt;
}

// Written out separately from kNames, so a changed bone name must be edited in both places.
std::string_view HumanBoneNames() {
    return "pelvis, spine, chest, head, upperArmLeft, lowerArmLeft, upperArmRight, lowerArmRight, "
           "upperLegLeft, lowerLegLeft, upperLegRight, lowerLegRight";
}

bool FieldTraits<HumanBone>::Load(HumanBone& v, const nlohmann::json& j, LoadContext&, std::string& error) {
    // A value that is not a string becomes nullopt, sharing the unknown-name error.
    const std::optional<HumanBone> bone = j.is_string() ? FindHumanBone(j.get<std::string>()) : std::nullopt;
    if (!bone) {
        error =
            "expected a bone name (" + std::string(HumanBoneNames()) + "), got " + reflection::Describe(j);
        return false;
    }
    v = *bone;
    return true;
}

}  // namespace engine
