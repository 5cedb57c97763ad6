#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/AnimatorExtension.h"
#include "game/foundation/Game.h"
#include "game/foundation/IUsePhysicalFlow.h"
#include "game/foundation/ListExtension.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "game/foundation/RendererExtension.h"
#include "game/foundation/RigidbodyExtension.h"
#include "platform/anim/Animator.h"
#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Cloner.h"

/// What the preview does outside the template, in Shadow.cpp. Filing a copy by family is the
/// container's (ShadowContainer::AddCopy), through the filings each family registers: the family
/// classes derive from Shadow<T> themselves and so cannot be complete in this header.
namespace ShadowRegistry {
/// The scene's ShadowContainer, or none: a level without one shows no preview, which is logged once.
ShadowContainer* Container();
/// Registers the preview copy carried by `obj` in the container, under the first family `obj`
/// belongs to.
void Register(engine::GameObject& obj);
/// The shared opaque and see-through materials, looked up by path once while they stay loaded
/// rather than once per object at every finger-down and release.
engine::Material* OpaqueMaterial();
engine::Material* TransparentMaterial();
}  // namespace ShadowRegistry

/// Base of every flow-aware object of a level: the humanoids, bonuses and moving obstacles. `T` names
/// the family (Humanoid, Bonus, Box).
///
/// It carries the object's flow tag and the animators, rigid bodies and renderers that the preview
/// works on. A real object (tag Primary) hears the Primary flow: slowed below 1 outside a pause, it
/// makes a copy of itself in the Secondary flow, drawn opaque, and freezes itself, drawn see-through;
/// back at 1 or more it has every copy of the level destroyed and moves on with the velocities it
/// had. A copy (tag Secondary) hears the Secondary flow and only re-times its animators. An object
/// that comes to life tagged Secondary without being made by the copying step turns itself into a
/// copy on its first frame.
///
/// Subclasses that extend OnFirstFrame or OnDestroyed call these first.
template <class T>
class Shadow : public engine::Component, public IUsePhysicalFlow {
    INK_TEMPLATE_OBJECT(Shadow<T>, engine::Component)

    using FlowRecord = Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow;

public:
    static void Reflect(engine::FieldList<Shadow>& f) {
        f.Add("_physicalFlow", &Shadow::_physicalFlow)
            .Add("_animators", &Shadow::_animators)
            .Add("_rigidbodies", &Shadow::_rigidbodies)
            .Add("_renderer", &Shadow::_renderer);
    }

    /// Primary for real objects, Secondary for their copies.
    PhysicalEnvironment::PhysicalFlow PhysicalFlow() const override { return _physicalFlow; }
    void SetPhysicalFlow(PhysicalEnvironment::PhysicalFlow flow) override { _physicalFlow = flow; }
    const std::vector<engine::Ref<engine::Animator>>& Animators() const { return _animators; }
    const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const { return _rigidbodies; }
    const std::vector<engine::Ref<engine::Renderer>>& Renderer() const { return _renderer; }

    /// Takes in a rigid body the object gained after it was built (a shield let go of), so the preview
    /// freezes it with the rest of the object, a copy carries it on the copies' layer, and the end of
    /// the preview gives it back its motion. A body already listed is left as it is.
    void AddRigidbody(engine::Rigidbody& body) {
        for (const engine::Ref<engine::Rigidbody>& listed : _rigidbodies)
            if (listed.Get() == &body) return;
        _rigidbodies.emplace_back(&body);
        if (_physicalFlow == PhysicalEnvironment::PhysicalFlow::Secondary)
            body.GetGameObject().SetLayer(GetGameObject().Layer());
        if (_viewing) _viewing->AddBody(body);
    }

    /// Stops hearing flow changes: no more copies, no more re-timed animators (a dead enemy).
    void DisableCreateShadow() {
        _spare.reset();
        if (!_listened) return;
        _listened->Unsubscribe(this, &Shadow::OnChangeFlow);
        _listened = nullptr;
    }

    /// Decides on the first frame whether the object is a copy that still has to become one.
    class ShadowBootstrap {
    public:
        ShadowBootstrap() = delete;

        static constexpr const char* _shadow = "Shadow";

        static void Bootstrap(Shadow& shadow, PhysicalEnvironment::PhysicalFlow physicalFlow) {
            if (IsShadowObject(shadow, physicalFlow)) ShadowCreator::ConvertToShadow(shadow);
        }

        /// Tagged Secondary but not yet on the copies' layer: spawned into the preview world by
        /// something other than the copying step (an arrow shot by an enemy's copy).
        static bool IsShadowObject(const Shadow& shadow, PhysicalEnvironment::PhysicalFlow physicalFlow) {
            return physicalFlow == PhysicalEnvironment::PhysicalFlow::Secondary &&
                   shadow.GetGameObject().Layer() != engine::World::Current().Settings().NameToLayer(_shadow);
        }
    };

    /// Makes copies of real objects and turns objects into copies.
    class ShadowCreator {
    public:
        ShadowCreator() = delete;

        /// Drawn after the see-through real objects (queue 3000), so that they never veil a copy.
        static constexpr int _defaultRenderQueue = 3001;
        static constexpr const char* _shadow = "Shadow";

        /// A copy of the object of `component` in the Secondary flow, placed under the container at
        /// the object's pose, moving as it moves and playing what it plays.
        static Shadow* CreateShadow(Shadow& component) {
            // Tagged Secondary while copying, so the copy's components build their Secondary
            // variants in their creation code.
            component.SetPhysicalFlow(PhysicalEnvironment::PhysicalFlow::Secondary);
            const engine::Transform& source = component.GetTransform();
            ShadowContainer* container = ShadowContainer::Instance();
            INK_ASSERT(container, "a level with flow-aware objects needs a ShadowContainer");
            // In the pieces made ahead of time (a copy from scratch if the object changed shape since).
            std::unique_ptr<engine::GameObject> shell = std::move(component._spare);
            Shadow* copy = shell ? engine::InstantiateInShell(component, *shell.release(), source.Position(),
                                                              source.Rotation(), &container->GetTransform())
                                 : engine::Instantiate(component, source.Position(), source.Rotation(),
                                                       &container->GetTransform());
            component.SetPhysicalFlow(PhysicalEnvironment::PhysicalFlow::Primary);
            container->RequestSpare(component, &Shadow::BuildSpare);
            copy->SetPhysicalFlow(PhysicalEnvironment::PhysicalFlow::Secondary);

            copy->GetGameObject().SetName(component.GetGameObject().Name() + "(Shadow)");
            PutOnShadowLayer(*copy);
            const auto& from = component.Rigidbodies();
            const auto& to = copy->Rigidbodies();
            for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) {
                if (!to[i] || !from[i]) continue;
                to[i]->SetVelocity(from[i]->Velocity());
                to[i]->SetAngularVelocity(from[i]->AngularVelocity());
            }
            AnimatorExtension::SetSpeed(copy->Animators(), PhysicalEnvironment::SecodaryFlow().TimeScale);
            AnimatorExtension::Synchronize(copy->Animators(), component.Animators());
            PaintOpaque(*copy);
            ShadowFolder::AddShadow(*copy);
            return copy;
        }

        /// Makes a copy of `obj` where it stands, without moving it, touching its velocities or
        /// synchronizing its animators.
        static void ConvertToShadow(Shadow& obj) {
            obj.SetPhysicalFlow(PhysicalEnvironment::PhysicalFlow::Secondary);
            obj.GetGameObject().SetName(obj.GetGameObject().Name() + "(Shadow)");
            PutOnShadowLayer(obj);
            AnimatorExtension::SetSpeed(obj.Animators(), PhysicalEnvironment::SecodaryFlow().TimeScale);
            PaintOpaque(obj);
            ShadowFolder::AddShadow(obj);
        }

    private:
        /// On the copies' own layer, which the project settings keep from touching the real world.
        static void PutOnShadowLayer(Shadow& shadow) {
            const int layer = engine::World::Current().Settings().NameToLayer(_shadow);
            shadow.GetGameObject().SetLayer(layer);
            RigidbodyExtension::SetLayer(shadow.Rigidbodies(), layer);
        }

        static void PaintOpaque(Shadow& shadow) {
            RendererExtension::SetMaterial(shadow.Renderer(), ShadowRegistry::OpaqueMaterial());
            RendererExtension::SetRenderQueue(shadow.Renderer(), _defaultRenderQueue);
        }
    };

    /// Files copies in the container by family.
    class ShadowFolder {
    public:
        ShadowFolder() = delete;

        static void AddShadow(Shadow& shadow) { ShadowRegistry::Register(shadow.GetGameObject()); }
    };

    /// Shows and hides the preview of one real object and freezes and frees the object meanwhile.
    class ShadowViewing {
    public:
        /// Starts with no saved motion: one zero velocity per rigid body of `parent`.
        ShadowViewing(Shadow& parent, engine::Ref<Shadow> shadow) : _parent(parent), _shadow(shadow) {
            ListExtension::Filling(_velocity, static_cast<float>(parent.Rigidbodies().size()));
            ListExtension::Filling(_angularVelocity, static_cast<float>(parent.Rigidbodies().size()));
        }

        /// Follows a body added to the parent: frozen at once while the parent is, its motion saved to
        /// be given back when the preview ends.
        void AddBody(engine::Rigidbody& body) {
            _velocity.push_back(body.Velocity());
            _angularVelocity.push_back(body.AngularVelocity());
            if (_frozen) body.SetIsKinematic(true);
        }

        /// Re-times the parent's animators to `flow`; outside a pause, a real object also starts the
        /// preview when `flow` runs below normal speed and ends it otherwise.
        void Show(const FlowRecord& flow) {
            AnimatorExtension::SetSpeed(_parent.Animators(), flow.TimeScale);
            if (Game::State() == Game::GameState::Pause) return;
            if (_parent.PhysicalFlow() != PhysicalEnvironment::PhysicalFlow::Primary) return;
            if (flow.TimeScale >= 1.0f)
                DestroyShadow();
            else if (ShadowRegistry::Container())
                ShowShadow();
        }

    private:
        void ShowShadow() {
            MakeTransperentParent();
            // A copy already being destroyed this frame is as good as gone.
            const Shadow* current = _shadow.Get();
            if (!current || current->GetGameObject().IsDestroyPending())
                _shadow = ShadowCreator::CreateShadow(_parent);
            MakeKinematic();
        }

        void DestroyShadow() {
            MakeOpaqueParent();
            // Every copy of the level goes at once, not only this object's.
            if (_shadow) ShadowRegistry::Container()->Clear();
            MakePhysical();
        }

        void MakeTransperentParent() {
            RendererExtension::SetMaterial(_parent.Renderer(), ShadowRegistry::TransparentMaterial());
        }

        void MakeOpaqueParent() {
            RendererExtension::SetMaterial(_parent.Renderer(), ShadowRegistry::OpaqueMaterial());
        }

        /// Saves the motion only when the object is not frozen yet: a frozen body's velocity has been
        /// zeroed by the physics, and a second slowing must not overwrite what was saved.
        void MakeKinematic() {
            if (_frozen) return;
            const auto& bodies = _parent.Rigidbodies();
            for (std::size_t i = 0; i < bodies.size(); ++i) {
                engine::Rigidbody* body = bodies[i].Get();
                if (!body) continue;
                _velocity[i] = body->Velocity();
                _angularVelocity[i] = body->AngularVelocity();
                body->SetIsKinematic(true);
            }
            _frozen = true;
        }

        /// Gives the saved motion back only to an object this viewer froze: restoring a world that was
        /// never slowed must not stop what moves in it.
        void MakePhysical() {
            if (!_frozen) return;
            const auto& bodies = _parent.Rigidbodies();
            for (std::size_t i = 0; i < bodies.size(); ++i) {
                engine::Rigidbody* body = bodies[i].Get();
                if (!body) continue;
                body->SetIsKinematic(false);
                body->SetVelocity(_velocity[i]);
                body->SetAngularVelocity(_angularVelocity[i]);
            }
            _frozen = false;
        }

        Shadow& _parent;
        engine::Ref<Shadow> _shadow;
        std::vector<glm::vec3> _velocity;
        std::vector<glm::vec3> _angularVelocity;
        bool _frozen = false;
    };

protected:
    Shadow() = default;

    void OnFirstFrame() override {
        // Real objects hear the Primary flow, copies the Secondary one.
        _listened = &PhysicalEnvironment::GetChangeEventFlow(_physicalFlow);
        _listened->Subscribe(this, &Shadow::OnChangeFlow);
        ShadowBootstrap::Bootstrap(*this, _physicalFlow);
        _viewing = std::make_unique<ShadowViewing>(*this, _shadow);
        if (_physicalFlow == PhysicalEnvironment::PhysicalFlow::Primary)
            if (ShadowContainer* container = ShadowContainer::Instance())
                container->RequestSpare(*this, &Shadow::BuildSpare);
    }

    void OnDestroyed() override { DisableCreateShadow(); }

private:
    void OnChangeFlow(const FlowRecord& flow) { _viewing->Show(flow); }

    /// The pieces of the next copy, allocated now rather than when the finger goes down: a real
    /// object still hearing its flow gets them, a copy or a dead enemy never does.
    static void BuildSpare(engine::Component& component) {
        auto& shadow = static_cast<Shadow&>(component);
        if (shadow._spare || !shadow._listened || shadow.GetGameObject().IsDestroyPending() ||
            shadow._physicalFlow != PhysicalEnvironment::PhysicalFlow::Primary)
            return;
        shadow._spare.reset(engine::Cloner::BuildShell(shadow.GetGameObject()));
    }

    PhysicalEnvironment::PhysicalFlow _physicalFlow = PhysicalEnvironment::PhysicalFlow::Primary;
    std::vector<engine::Ref<engine::Animator>> _animators;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    std::vector<engine::Ref<engine::Renderer>> _renderer;
    // Runtime only, so a copy starts without a copy of its own and builds its own viewer.
    engine::Ref<Shadow> _shadow;
    std::unique_ptr<ShadowViewing> _viewing;
    // The change event subscribed on the first frame: the tag may be rewritten afterwards.
    engine::Event<void(const FlowRecord&)>* _listened = nullptr;
    // Runtime only: the unplaced, empty pieces of the next copy (Cloner::BuildShell), owned here
    // until a copy takes them over.
    std::unique_ptr<engine::GameObject> _spare;
};
