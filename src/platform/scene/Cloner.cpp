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
            ReportUncopyable(*sc);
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

void Cloner::ReportUncopyable(const Component& component) {
    Log::Error("can't copy " + component.ToString() + ": its class has no default constructor");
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

std::vector<Cloner::Pair>& Cloner::ScratchPairs() {
    // Reused between copies; a copy made from inside OnCopied appends after ours.
    static std::vector<Pair> pairs;
    return pairs;
}

void Cloner::CopyFields(std::vector<Pair>& pairs, size_t base, uint64_t stamp) {
    const CopyContext ctx(stamp);
    for (size_t i = base; i < pairs.size(); ++i) {
        Component* copy = pairs[i].copy;
        const Component* src = pairs[i].source;
        for (const FieldInfo* f : src->GetType().allFields) f->Copy(*copy, *src, ctx);
    }
    for (size_t i = base; i < pairs.size(); ++i) pairs[i].copy->OnCopied(*pairs[i].source);
    pairs.resize(base);
}

GameObject* Cloner::CloneTree(const GameObject& source, uint64_t& stamp) {
    stamp = NextStamp();
    std::vector<Pair>& pairs = ScratchPairs();
    const size_t base = pairs.size();
    GameObject* root = CloneObject(source, nullptr, stamp, pairs);
    CopyFields(pairs, base, stamp);
    return root;
}

GameObject* Cloner::BuildShell(const GameObject& source) {
    const auto& comps = source.Components();
    auto* dst = new GameObject(comps.size());
    Transform& dt = dst->GetTransform();
    dt._children.reserve(source.GetTransform().Children().size());
    // Names and tags now, so that filling them in later reuses their room instead of allocating.
    dst->SetName(source.Name());
    dst->SetTag(source.Tag());
    for (size_t i = 1; i < comps.size(); ++i) {
        const TypeInfo& type = comps[i]->GetType();
        if (type.create) Cloner::Attach(*dst, static_cast<Component*>(type.create()));
    }
    for (Transform* child : source.GetTransform().Children()) {
        Transform& ct = BuildShell(child->GetGameObject())->GetTransform();
        ct._parent = &dt;
        dt._children.push_back(&ct);
    }
    return dst;
}

// What CloneObject does besides allocating, in the same order, so a filled shell and a fresh copy
// cannot be told apart. False, with the shell left half filled, where the shapes differ. The
// components that cannot be copied are gathered, not reported: a shell that does not fit is
// followed by a fresh copy, which reports them, and a component is reported once per copy.
bool Cloner::FillObject(GameObject& dst, const GameObject& src, uint64_t stamp, std::vector<Pair>& pairs,
                        std::vector<const Component*>& uncopyable) {
    const auto& comps = src.Components();
    const auto& have = dst._components;
    const Transform& st = src.GetTransform();
    Transform& dt = dst.GetTransform();
    const auto& children = st.Children();
    if (children.size() != dt._children.size()) return false;
    // The shell was named when it was built and names rarely change: setting an equal name would
    // still copy it into a fresh string, an allocation for every bone's long name.
    if (dst.Name() != src.Name()) dst.SetName(src.Name());
    if (dst.Tag() != src.Tag()) dst.SetTag(src.Tag());
    dst.SetLayer(src.Layer());
    dst.SetActive(src.ActiveSelf());
    dt.SetLocalPose(st.LocalPosition(), st.LocalRotation());
    dt.SetLocalScale(st.LocalScale());
    CopyContext::Mark(const_cast<GameObject&>(src), dst, stamp);
    CopyContext::Mark(const_cast<Transform&>(st), dt, stamp);
    size_t k = 1;
    for (size_t i = 1; i < comps.size(); ++i) {
        const Component* sc = comps[i].get();
        const TypeInfo& type = sc->GetType();
        if (!type.create) {
            uncopyable.push_back(sc);
            continue;
        }
        if (k >= have.size() || &have[k]->GetType() != &type) return false;
        Component* dc = have[k++].get();
        dc->SetEnabled(sc->Enabled());
        CopyContext::Mark(const_cast<Component&>(*sc), *dc, stamp);
        pairs.push_back(Pair{dc, sc});
    }
    if (k != have.size()) return false;
    for (size_t i = 0; i < children.size(); ++i)
        if (!FillObject(dt._children[i]->GetGameObject(), children[i]->GetGameObject(), stamp, pairs,
                        uncopyable))
            return false;
    return true;
}

GameObject* Cloner::FillShell(GameObject& shell, const GameObject& source, uint64_t& stamp) {
    stamp = NextStamp();
    std::vector<Pair>& pairs = ScratchPairs();
    const size_t base = pairs.size();
    std::vector<const Component*> uncopyable;  // rare: no room is taken unless one turns up
    if (!FillObject(shell, source, stamp, pairs, uncopyable)) {
        // Nothing copied into it yet, and the marks on the source are overwritten by the next copy.
        pairs.resize(base);
        return nullptr;
    }
    for (const Component* c : uncopyable) ReportUncopyable(*c);
    CopyFields(pairs, base, stamp);
    return &shell;
}

namespace detail {

GameObject* InstantiateImpl(const GameObject& original, const glm::vec3* position, const glm::quat* rotation,
                            Transform* parent, const Object* wanted, Object** mapped, GameObject* shell) {
    uint64_t stamp = 0;
    GameObject* copy = shell ? Cloner::FillShell(*shell, original, stamp) : nullptr;
    if (shell && !copy) delete shell;  // the original changed shape since: a copy from scratch
    if (!copy) copy = Cloner::CloneTree(original, stamp);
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
