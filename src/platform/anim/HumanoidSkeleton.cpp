/*
 * Keeps a table of twelve standard bones and lets an object's child transforms be read and posed
 * by bone. The constructor fills in the table's paths, and BuildStandard makes child objects that
 * match them. Resolve turns paths into transforms once and takes their rest pose at that moment;
 * the accessors and ApplyPose go through it first, so the order of calls doesn't matter. A copy
 * takes over the original's rest pose instead of its own.
 */
#include "platform/anim/HumanoidSkeleton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

struct StandardBone {
    HumanBone bone;
    int parent;  // index into kStandard, -1 for the skeleton's own object
    // Relative to the parent bone, so heights add up along the chain: the left upper arm is at
    // 0.95 + 0.1 + 0.22 + 0.2 = 1.47 m.
    glm::vec3 restPosition;
};

// Proportions of a 1.8 m mannequin: hips at 0.9 m, shoulders at 1.47 m, the head's pivot at the neck.
// Parents come before their children, so the bones can be built in this order.
const StandardBone kStandard[kHumanBoneCount] = {
    {HumanBone::Pelvis, -1, {0.0f, 0.95f, 0.0f}},        {HumanBone::Spine, 0, {0.0f, 0.1f, 0.0f}},
    {HumanBone::Chest, 1, {0.0f, 0.22f, 0.0f}},          {HumanBone::Head, 2, {0.0f, 0.28f, 0.0f}},
    {HumanBone::UpperArmLeft, 2, {-0.19f, 0.2f, 0.0f}},  {HumanBone::LowerArmLeft, 4, {0.0f, -0.28f, 0.0f}},
    {HumanBone::UpperArmRight, 2, {0.19f, 0.2f, 0.0f}},  {HumanBone::LowerArmRight, 6, {0.0f, -0.28f, 0.0f}},
    {HumanBone::UpperLegLeft, 0, {-0.1f, -0.05f, 0.0f}}, {HumanBone::LowerLegLeft, 8, {0.0f, -0.44f, 0.0f}},
    {HumanBone::UpperLegRight, 0, {0.1f, -0.05f, 0.0f}}, {HumanBone::LowerLegRight, 10, {0.0f, -0.44f, 0.0f}},
};

const StandardBone& Standard(HumanBone bone) {
    for (const StandardBone& b : kStandard)
        if (b.bone == bone) return b;
    // A bone without a row gets the pelvis row.
    return kStandard[0];
}

// The member arrays are indexed by enum value, while `parent` counts rows of kStandard; the two
// must not be mixed.
size_t Index(HumanBone bone) {
    return static_cast<size_t>(bone);
}

}  // namespace

HumanoidSkeleton::HumanoidSkeleton() {
    // Every skeleton starts with the same standard paths; building them once and copying the list
    // keeps the many short-lived skeletons of copies (whose data is overwritten) cheap.
    static const std::vector<BonePath> standard = [] {
        std::vector<BonePath> bones;
        bones.reserve(kHumanBoneCount);
        for (const StandardBone& b : kStandard) bones.push_back(BonePath{b.bone, StandardPath(b.bone)});
        return bones;
    }();
    _bones = standard;
    // The identity, w first. A bone whose path finds nothing keeps it, with a zero rest position.
    _restRotations.fill(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

std::string HumanoidSkeleton::StandardPath(HumanBone bone) {
    const StandardBone& b = Standard(bone);
    std::string name(HumanBoneName(bone));
    // Recurses up to the root row: the head (parent 2) goes through rows 2, 1 and 0, giving a path
    // of four names.
    return b.parent < 0 ? name : StandardPath(kStandard[b.parent].bone) + "/" + name;
}

glm::vec3 HumanoidSkeleton::StandardRestPosition(HumanBone bone) {
    return Standard(bone).restPosition;
}

HumanoidSkeleton* HumanoidSkeleton::BuildStandard(GameObject& object) {
    Transform* made[kHumanBoneCount] = {};
    for (size_t i = 0; i < kHumanBoneCount; ++i) {
        const StandardBone& b = kStandard[i];
        Transform* parent = b.parent < 0 ? &object.GetTransform() : made[b.parent];
        made[i] = &GameObject::Create(std::string(HumanBoneName(b.bone)), parent)->GetTransform();
        made[i]->SetLocalPosition(b.restPosition);
    }
    // Added last, so the children are already there whenever the first lookup runs.
    return object.AddComponent<HumanoidSkeleton>();
}

void HumanoidSkeleton::Resolve() const {
    if (_resolved) return;
    // Set before the search, so a missing bone is logged once and not searched for again.
    _resolved = true;
    for (const BonePath& entry : _bones) {
        Transform* t = GetTransform().Find(entry.path);
        if (!t) {
            Log::Error(GetGameObject().ToString() + ": no bone '" + std::string(HumanBoneName(entry.bone)) +
                       "' at the path '" + entry.path + "'");
            continue;
        }
        _transforms[Index(entry.bone)] = t;
        // A rest pose taken over from an original must survive this lookup, which may see a copy
        // already posed.
        if (!_hasRestPose) {
            _restPositions[Index(entry.bone)] = t->LocalPosition();
            _restRotations[Index(entry.bone)] = t->LocalRotation();
        }
    }
    _hasRestPose = true;
}

void HumanoidSkeleton::OnCreated() {
    Resolve();
}

void HumanoidSkeleton::OnCopied(const Component& source) {
    // A copy of an animated object starts posed: its rest pose is the original's, not the pose copied.
    const auto& original = static_cast<const HumanoidSkeleton&>(source);
    // The original may not have looked up its bones yet; this makes it take its rest pose before
    // it is read.
    original.Resolve();
    _restPositions = original._restPositions;
    _restRotations = original._restRotations;
    _hasRestPose = true;
}

Transform* HumanoidSkeleton::Bone(HumanBone bone) const {
    Resolve();
    return _transforms[Index(bone)].Get();
}

const glm::vec3& HumanoidSkeleton::RestPosition(HumanBone bone) const {
    Resolve();
    return _restPositions[Index(bone)];
}

const glm::quat& HumanoidSkeleton::RestRotation(HumanBone bone) const {
    Resolve();
    return _restRotations[Index(bone)];
}

void HumanoidSkeleton::ApplyPose(const std::array<glm::vec3, kHumanBoneCount>& positions,
                                 const std::array<glm::quat, kHumanBoneCount>& rotations) {
    // Must come before the writes: a first lookup after them would take the animated pose for the
    // rest pose.
    Resolve();
    for (size_t i = 0; i < kHumanBoneCount; ++i)
        if (Transform* t = _transforms[i].Get()) t->SetLocalPose(positions[i], rotations[i]);
}

}  // namespace engine

INK_REGISTER(engine::HumanoidSkeleton)

void engine::HumanoidSkeleton::BonePath::ReflectRecord(RecordFields<BonePath>& f) {
    f.Add<&BonePath::bone>("bone").Add<&BonePath::path>("path");
}

void engine::HumanoidSkeleton::Reflect(FieldList<HumanoidSkeleton>& f) {
    // Only the paths are listed here; transforms and rest poses are found at run time, which is
    // why OnCopied hands the rest pose over itself.
    f.Add("_bones", &HumanoidSkeleton::_bones);
}
