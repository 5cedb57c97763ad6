#pragma once

#include <cstddef>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class GameObject;
class Transform;

/// The objects that an animator's generic clips move: the animator's own object and the objects
/// below it, found by the clips' channel names, with the local pose each had when it was found.
///
/// Posing starts every object at its rest pose, lets each clip overwrite what it keys, then writes
/// the result into the transforms, so an object the current clips do not key stands at rest. The
/// lists are sized when bound; posing allocates nothing.
class AnimatedObjects {
public:
    /// Finds the objects of every generic clip the controller plays, below `root` (depth first, the
    /// first object of the name; the channel kSelf is `root` itself), and takes their rest poses.
    /// Logs one error per name that finds no object; that channel then moves nothing.
    void Bind(const GameObject& root, const AnimatorController* controller);
    /// True once bound to this controller (a null controller binds nothing).
    bool BoundTo(const AnimatorController* controller) const { return _bound && _controller == controller; }
    bool Empty() const { return _objects.empty(); }
    /// A copy of an animated object keeps its original's rest poses, not the pose it was copied in.
    void TakeRestPoses(const AnimatedObjects& original);

    /// Every object back to its rest pose, before the layers' clips are sampled.
    void BeginPose();
    /// Overwrites what a generic clip keys, `seconds` into it; a humanoid clip changes nothing.
    void Sample(const AnimationClip& clip, float seconds);
    /// Writes the poses into the objects' transforms.
    void ApplyPose();

private:
    struct Object {
        Ref<Transform> transform;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 restScale{1.0f};
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };

    const AnimatorController* _controller = nullptr;
    bool _bound = false;
    std::vector<Object> _objects;
    // For each generic clip, in the controller's order, the index of its first channel in _channels;
    // _channels holds, per channel, the index of its object in _objects, or -1 when none was found.
    std::vector<const AnimationClip*> _clips;
    std::vector<std::size_t> _firstChannel;
    std::vector<int> _channels;
};

}  // namespace engine
