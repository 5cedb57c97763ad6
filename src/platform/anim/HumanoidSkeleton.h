#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/anim/HumanBone.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

/// The humanoid bones of an object: which child transform (by path below this object) is which bone.
///
/// An Animator on the same object writes the pose of its clips into these bones each time it
/// advances; bones the clips do not key get their rest pose, the local pose they had when this
/// skeleton first found them. A ragdoll's kinematic bodies on the bones therefore follow the
/// animation. Without data the bones are looked up at the standard paths that BuildStandard makes.
class HumanoidSkeleton : public Component {
    INK_OBJECT(HumanoidSkeleton, Component)

public:
    struct BonePath {
        HumanBone bone = HumanBone::Pelvis;
        std::string path;  ///< Below the skeleton's object, "pelvis/spine".

        static void ReflectRecord(RecordFields<BonePath>& f);
    };

    static void Reflect(FieldList<HumanoidSkeleton>& f);

    HumanoidSkeleton();

    /// Builds the bones of the standard mannequin (about 1.8 m tall, standing on the object's origin,
    /// facing +z, arms hanging) under `object`, each named after its bone, and adds a skeleton that
    /// maps them.
    static HumanoidSkeleton* BuildStandard(GameObject& object);
    /// Where BuildStandard puts a bone: its path below the object, its local rest position.
    static std::string StandardPath(HumanBone bone);
    static glm::vec3 StandardRestPosition(HumanBone bone);

    /// The bone's transform, or nullptr when it is not mapped or its path finds nothing.
    Transform* Bone(HumanBone bone) const;
    const glm::vec3& RestPosition(HumanBone bone) const;
    const glm::quat& RestRotation(HumanBone bone) const;

    /// Sets the local pose of every found bone.
    void ApplyPose(const std::array<glm::vec3, kHumanBoneCount>& positions,
                   const std::array<glm::quat, kHumanBoneCount>& rotations);

protected:
    void OnCreated() override;
    void OnCopied(const Component& source) override;

private:
    /// Finds the bones and, the first time, takes their rest pose.
    void Resolve() const;

    std::vector<BonePath> _bones;
    // Runtime: found lazily, because the animator may ask before this component's creation code ran.
    mutable bool _resolved = false;
    mutable bool _hasRestPose = false;
    mutable std::array<Ref<Transform>, kHumanBoneCount> _transforms;
    mutable std::array<glm::vec3, kHumanBoneCount> _restPositions{};
    mutable std::array<glm::quat, kHumanBoneCount> _restRotations{};
};

}  // namespace engine
