/*
 * Poses scene objects from generic animation clips. Bind resolves each channel name to an object
 * index once, so that posing only follows indices and never searches by name. BeginPose and Sample
 * work on poses held in _objects, and the transforms change only in ApplyPose. Clips sampled in
 * turn write into the same poses, so where two key the same value the later one wins.
 */
#include "platform/anim/AnimatedObjects.h"

#include <algorithm>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// beats a second child of that name. The parent itself is not tested, which is why Bind handles
// kSelf separately.
Transform* FindBelow(const Transform& parent, const std::string& name) {
    for (Transform* child : parent.Children()) {
        if (child->GetGameObject().Name() == name) return child;
        if (Transform* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void AnimatedObjects::Bind(const GameObject& root, const AnimatorController* controller) {
    _controller = controller;
    // Set even for a null controller, so BoundTo(nullptr) is true afterwards.
    _bound = true;
    _objects.clear();
    _clips.clear();
    _firstChannel.clear();
    _channels.clear();
    if (!controller) return;
    std::vector<std::string> names;  // parallel to _objects, and the names that found nothing
    std::vector<std::string> missing;
    for (const AnimationClip* clip : controller->Clips()) {
        if (!clip->Generic()) continue;
        _clips.push_back(clip);
        // Clips of 3 and 2 channels get the offsets 0 and 3, so channel 1 of the second clip is
        // _channels[4].
        _firstChannel.push_back(_channels.size());
        for (std::size_t c = 0; c < clip->ChannelCount(); ++c) {
            const std::string& name = clip->ChannelName(c);
            int index = -1;
            // A name met before reuses its object, so clips that move the same object share one
            // pose.
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == name) index = static_cast<int>(i);
            if (index < 0 && std::find(missing.begin(), missing.end(), name) == missing.end()) {
                Transform* t = name == AnimationClip::kSelf ? &root.GetTransform()
                                                            : FindBelow(root.GetTransform(), name);
                if (t) {
                    index = static_cast<int>(_objects.size());
                    names.push_back(name);
                    // The rest pose is whatever the transform holds at this moment, so binding
                    // after a pose was applied would take that pose as rest.
                    _objects.push_back(Object{t, t->LocalPosition(), t->LocalRotation(), t->LocalScale()});
                } else {
                    missing.push_back(name);
                    Log::Error(root.ToString() + ": the clip '" + clip->Name() + "' moves an object named '" +
                               name + "', but there is none below the animator's object");
                }
            }
            // Pushed even when it is -1: a skipped entry would shift every later channel away from
            // its offset.
            _channels.push_back(index);
        }
    }
}

void AnimatedObjects::TakeRestPoses(const AnimatedObjects& original) {
    // Poses are copied by index, which relies on the same controller and the same object count
    // giving both lists the same order.
    if (!original._bound || original._controller != _controller ||
        original._objects.size() != _objects.size())
        return;
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        _objects[i].restPosition = original._objects[i].restPosition;
        _objects[i].restRotation = original._objects[i].restRotation;
        _objects[i].restScale = original._objects[i].restScale;
    }
}

void AnimatedObjects::BeginPose() {
    for (Object& o : _objects) {
        o.position = o.restPosition;
        o.rotation = o.restRotation;
        o.scale = o.restScale;
    }
}

void AnimatedObjects::Sample(const AnimationClip& clip, float seconds) {
    for (std::size_t k = 0; k < _clips.size(); ++k) {
        // Clips are matched by address. A humanoid clip was left out by Bind, so it matches
        // nothing and the loop ends without a change.
        if (_clips[k] != &clip) continue;
        for (std::size_t c = 0; c < clip.ChannelCount(); ++c) {
            const int index = _channels[_firstChannel[k] + c];
            if (index < 0) continue;
            Object& o = _objects[static_cast<std::size_t>(index)];
            clip.SampleChannel(c, seconds, o.position, o.rotation, o.scale);
        }
        // A clip listed twice has the same channel entries both times, so the first match is
        // enough.
        return;
    }
}

void AnimatedObjects::ApplyPose() {
    // An object destroyed since Bind is skipped; its entry stays, so the indices in _channels
    // remain valid.
    for (Object& o : _objects)
        if (Transform* t = o.transform.Get()) {
            t->SetLocalPose(o.position, o.rotation);
            t->SetLocalScale(o.scale);
        }
}

}  // namespace engine
