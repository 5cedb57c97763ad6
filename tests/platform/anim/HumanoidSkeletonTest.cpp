/*
 * Checks that a humanoid skeleton puts its bones in the expected places, that an animator poses
 * them, and that bones a clip does not key return to their rest pose. The fixture builds a
 * standard skeleton on the animated object of its base class; the tests then advance time with
 * Frames, switch states with Play and compare local poses. Each expected angle follows from the
 * clip time reached so far, so the order of the Frames and Play calls matters.
 */
#include <glm/gtc/quaternion.hpp>

#include "AnimatorFixture.h"
#include "platform/anim/HumanoidSkeleton.h"
#include "platform/core/Transform.h"
#include "platform/scene/Cloner.h"

using namespace engine;

namespace {

/// The angle between two rotations, in degrees.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. Rounding can lift it just above 1, where acos gives NaN, hence the min.
    return glm::degrees(2.0f *
                        std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

struct HumanoidSkeletonTest : anim_test::AnimatorFixture {
    // Runs after the base fixture's constructor, so `object` must already be set there and not in
    // a SetUp.
    HumanoidSkeleton* skeleton = HumanoidSkeleton::BuildStandard(*object);

    void ExpectBone(HumanBone bone, const glm::vec3& euler, const glm::vec3& position,
                    const std::string& what) {
        const Transform* t = skeleton->Bone(bone);
        // A failed ASSERT leaves only this helper; the calling test goes on to its next bone.
        ASSERT_NE(t, nullptr) << what;
        EXPECT_LT(DegreesBetween(t->LocalRotation(), Transform::FromEuler(euler)), 0.01f)
            << what << ": " << HumanBoneName(bone);
        EXPECT_LT(glm::length(t->LocalPosition() - position), 1e-5f) << what << ": " << HumanBoneName(bone);
    }
};

TEST_F(HumanoidSkeletonTest, TheStandardMannequinStandsAboutOnePointEightMetresTall) {
    struct Case {
        HumanBone bone;
        const char* path;
        glm::vec3 world;
    };
    const Case cases[] = {
        {HumanBone::Pelvis, "pelvis", {0, 0.95f, 0}},
        {HumanBone::Head, "pelvis/spine/chest/head", {0, 1.55f, 0}},
        {HumanBone::UpperArmLeft, "pelvis/spine/chest/upperArmLeft", {-0.19f, 1.47f, 0}},
        {HumanBone::LowerArmRight, "pelvis/spine/chest/upperArmRight/lowerArmRight", {0.19f, 1.19f, 0}},
        {HumanBone::UpperLegRight, "pelvis/upperLegRight", {0.1f, 0.9f, 0}},
        {HumanBone::LowerLegLeft, "pelvis/upperLegLeft/lowerLegLeft", {-0.1f, 0.46f, 0}},
    };
    // Moving the root tells world positions from local ones: the right lower arm must be found at
    // x = 0.19 + 5 = 5.19.
    object->GetTransform().SetPosition({5, 0, 0});
    for (const Case& c : cases) {
        Transform* bone = skeleton->Bone(c.bone);
        ASSERT_NE(bone, nullptr) << c.path;
        EXPECT_EQ(bone, object->GetTransform().Find(c.path)) << c.path;
        EXPECT_EQ(HumanoidSkeleton::StandardPath(c.bone), c.path);
        EXPECT_EQ(bone->GetGameObject().Name(), HumanBoneName(c.bone));
        EXPECT_LT(glm::length(bone->Position() - (c.world + glm::vec3(5, 0, 0))), 1e-5f) << c.path;
    }
    for (size_t b = 0; b < kHumanBoneCount; ++b)
        EXPECT_NE(skeleton->Bone(static_cast<HumanBone>(b)), nullptr) << b;
}

TEST_F(HumanoidSkeletonTest, TheAnimatorPosesTheBonesAndRestoresThoseAClipDoesNotKey) {
    const glm::vec3 pelvisRest = HumanoidSkeleton::StandardRestPosition(HumanBone::Pelvis);
    Frames(4);  // Idle's clip at 0.5 s: the arm half way to -90 degrees, the pelvis half way down to 0.5
    ExpectBone(HumanBone::UpperArmLeft, {-45, 0, 0},
               HumanoidSkeleton::StandardRestPosition(HumanBone::UpperArmLeft), "Idle");
    ExpectBone(HumanBone::Pelvis, {0, 0, 0}, {0, 0.75f, 0}, "Idle");
    ExpectBone(HumanBone::Head, {0, 0, 0}, HumanoidSkeleton::StandardRestPosition(HumanBone::Head), "Idle");

    animator->Play("Hold");
    Frames(1);  // 0.125 s into a head turn of 90 degrees over 0.5 s
    // A quarter of the turn is done: 0.125 / 0.5 * 90 = 22.5 degrees.
    ExpectBone(HumanBone::Head, {0, 22.5f, 0}, HumanoidSkeleton::StandardRestPosition(HumanBone::Head),
               "Hold");
    // Hold keys neither the arm nor the pelvis, so what Idle did to them must be undone.
    ExpectBone(HumanBone::UpperArmLeft, {0, 0, 0},
               HumanoidSkeleton::StandardRestPosition(HumanBone::UpperArmLeft), "Hold");
    ExpectBone(HumanBone::Pelvis, {0, 0, 0}, pelvisRest, "Hold");

    animator->Play("Upper.Wave", -1, 0.25f);
    Frames(2);  // a later layer overrides the bones it keys; the rest keep the base layer's pose
    // Hold ran on under the new layer: 3 frames make 0.375 s, and 0.375 / 0.5 * 90 = 67.5 degrees.
    ExpectBone(HumanBone::Head, {0, 67.5f, 0}, HumanoidSkeleton::StandardRestPosition(HumanBone::Head),
               "layers");
    ExpectBone(HumanBone::UpperArmLeft, {-45, 0, 0},
               HumanoidSkeleton::StandardRestPosition(HumanBone::UpperArmLeft), "layers");
}

TEST_F(HumanoidSkeletonTest, ACopyMadeMidPoseKeepsTheOriginalRestPose) {
    // Bends the arm to -45 degrees first, so that a copy taking its current pose for the rest pose
    // would be caught.
    Frames(4);
    GameObject* copy = Instantiate(*object);
    auto* copySkeleton = copy->GetComponent<HumanoidSkeleton>();
    ASSERT_NE(copySkeleton, nullptr);
    EXPECT_NE(copySkeleton->Bone(HumanBone::UpperArmLeft), skeleton->Bone(HumanBone::UpperArmLeft));
    EXPECT_LT(DegreesBetween(copySkeleton->RestRotation(HumanBone::UpperArmLeft), glm::quat(1, 0, 0, 0)),
              0.01f)
        << "not the -45 degrees the copy was made in";

    copy->GetComponent<Animator>()->Play("Hold");
    Frames(1);
    // Hold does not key the arm, so the copy falls back on its own rest rotation, the identity (w
    // comes first in glm::quat).
    EXPECT_LT(
        DegreesBetween(copySkeleton->Bone(HumanBone::UpperArmLeft)->LocalRotation(), glm::quat(1, 0, 0, 0)),
        0.01f);
}

}  // namespace
