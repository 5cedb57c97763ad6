#include "platform/scene/Cloner.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace engine {

struct Cloner::Pair {
    Component* copy;
    const Component* source;
};

GameObject* Cloner::CloneObject(const GameObject& src, Transform* parent, uint64_t stamp,
                                std::vector<Pair>& pairs) {
    const auto& comps = src.Components();
    const Transform& st = src.GetTransform();
    // Sized once: growing the lists one component and one child at a time was a good part of the
    // allocations of a copy.
    auto* dst = new GameObject(comps.size());
    Transform& dt = dst->GetTransform();
    dt._children.reserve(st.Children().size());
    dst->SetName(src.Name());
    dst->SetTag(src.Tag());
    dst->SetLayer(src.Layer());
    if (!src.ActiveSelf()) dst->SetActive(false);
    dt.SetLocalPose(st.LocalPosition(), st.LocalRotation());
    dt.SetLocalScale(st.LocalScale());
    CopyContext::Mark(const_cast<GameObject&>(src), *dst, stamp);
    CopyContext::Mark(const_cast<Transform&>(st), dt, stamp);
    // Neither side is in a scene yet, so linking is all a reparenting would do here.
    if (parent) {
        dt._parent = parent;
        parent->_children.push_back(&dt);
    }
    for (size_t i = 1; i < comps.size(); ++i) {
        const Component* sc = comps[i].get();
        const TypeInfo& type = sc->GetType();
        if (!type.create) {
            Log::Error("can't copy " + sc->ToString() + ": its class has no default constructor");
            continue;
        }
        auto* dc = static_cast<Component*>(type.create());
        dc->SetEnabled(sc->Enabled());
        Cloner::Attach(*dst, dc);
        CopyContext::Mark(const_cast<Component&>(*sc), *dc, stamp);
        pairs.push_back(Pair{dc, sc});
    }
    for (Transform* child : st.Children()) CloneObject(child->GetGameObject(), &dt, stamp, pairs);
    return dst;
}

void Cloner::Attach(GameObject& object, Component* component) {
    component->_gameObject = &object;
    object._components.emplace_back(component);
}

void Cloner::Place(GameObject& object, Scene* scene, Transform* parent) {
    Transform& t = object.GetTransform();
    if (parent) {
        t._parent = parent;
        parent->_children.push_back(&t);
        t.Invalidate();
    }
    object.SetSceneRecursive(scene);
    if (!parent && scene) scene->AddRoot(&object);
}

void Cloner::GoLive(GameObject& object) {
    if (!object._registered) return;
    Transform* parent = object.GetTransform().Parent();
    object.RefreshActive(parent ? parent->GetGameObject().ActiveInHierarchy() : true);
}

uint64_t Cloner::NextStamp() {
    static uint64_t stamp = 0;
    return ++stamp;
}

GameObject* Cloner::CloneTree(const GameObject& source, uint64_t& stamp) {
    stamp = NextStamp();
    // Scratch list reused between copies; a copy made from inside OnCopied appends after ours.
    static std::vector<Pair> pairs;
    const size_t base = pairs.size();
    GameObject* root = CloneObject(source, nullptr, stamp, pairs);
    const CopyContext ctx(stamp);
    for (size_t i = base; i < pairs.size(); ++i) {
        Component* copy = pairs[i].copy;
        const Component* src = pairs[i].source;
        src->GetType().ForEachField([&](const FieldInfo& f) { f.Copy(*copy, *src, ctx); });
    }
    for (size_t i = base; i < pairs.size(); ++i) pairs[i].copy->OnCopied(*pairs[i].source);
    pairs.resize(base);
    return root;
}

namespace detail {

GameObject* InstantiateImpl(const GameObject& original, const glm::vec3* position, const glm::quat* rotation,
                            Transform* parent, const Object* wanted, Object** mapped) {
    uint64_t stamp = 0;
    GameObject* copy = Cloner::CloneTree(original, stamp);
    if (wanted && mapped) *mapped = CopyContext(stamp).Remap(const_cast<Object*>(wanted));
    copy->SetName(original.Name() + "(Clone)");
    World& world = World::Current();
    Scene* scene = parent ? parent->GetGameObject().GetScene() : world.EnsureActiveScene();
    Cloner::Place(*copy, scene, parent);
    if (position) copy->GetTransform().SetPositionAndRotation(*position, *rotation);
    Cloner::GoLive(*copy);
    return copy;
}

}  // namespace detail

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return detail::InstantiateImpl(original, nullptr, nullptr, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return detail::InstantiateImpl(original, &position, &rotation, parent, nullptr, nullptr);
}

void Destroy(Object* object, float delay) {
    World::Current().Destroy(object, delay);
}

}  // namespace engine
