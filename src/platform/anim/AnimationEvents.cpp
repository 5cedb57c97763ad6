/*
 * Maps event names to handlers per component class and calls the matching ones on an object.
 * AddHandler fills one registry shared by the whole process, and Dispatch looks up the event's
 * name there, then picks at most one handler for each component.
 */
#include "platform/anim/AnimationEvents.h"

#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

namespace {

struct Entry {
    const TypeInfo* type;
    AnimationEvents::Handler handler;
};

// Filled by static initialisers of many files, hence built on first use.
std::unordered_map<std::string, std::vector<Entry>>& Registry() {
    static std::unordered_map<std::string, std::vector<Entry>> registry;
    return registry;
}

// Counts the links up to the root, which has depth 0. Classes matching one component lie on one
// base chain, so the greatest depth is the most derived.
int Depth(const TypeInfo& type) {
    int depth = 0;
    for (const TypeInfo* t = type.base; t; t = t->base) ++depth;
    return depth;
}

}  // namespace

void AnimationEvents::AddHandler(std::string eventName, const TypeInfo& type, Handler handler) {
    std::vector<Entry>& entries = Registry()[std::move(eventName)];
    // Types are told apart by the address of their TypeInfo.
    for (Entry& e : entries)
        if (e.type == &type) {
            e.handler = std::move(handler);
            return;
        }
    entries.push_back(Entry{&type, std::move(handler)});
}

void AnimationEvents::Dispatch(GameObject& object, const AnimationClip::Event& event) {
    const auto found = Registry().find(event.name);
    if (found == Registry().end()) return;
    const std::vector<Entry>& entries = found->second;
    // Index loop: a handler may add components to this object.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        const TypeInfo& type = component.GetType();
        const Entry* best = nullptr;
        // If a base and its derived class both registered the name, a derived component gets only
        // the derived handler.
        for (const Entry& e : entries)
            if (type.IsA(*e.type) && (!best || Depth(*e.type) > Depth(*best->type))) best = &e;
        if (best) best->handler(component, event);
    }
}

}  // namespace engine
