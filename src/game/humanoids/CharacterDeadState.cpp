#include "game/humanoids/CharacterDeadState.h"

#include "game/flows/shadow/Shadow.h"
#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/AssetProvider.h"
#include "game/foundation/Game.h"
#include "game/foundation/MaterialExtension.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "platform/render/Renderer.h"

namespace StateMachines::Humanoids::Character::State {

void CharacterDeadState::OnActivated() {
    CharacterPrefab& character = *_character;
    // Only the component is switched off, so this state stays the current one and nothing leaves it.
    character.StateMachine()->SetEnabled(false);

    ::Body& body = *character.Body();
    body.Animator()->SetEnabled(false);
    // The capsule steps aside so the bones can fall through the space it held.
    body.Rigidbody()->SetIsKinematic(true);
    body.Collider()->SetIsTrigger(true);
    body.Ragdoll()->MakePhysical();

    // Every renderer gets the one shared gray asset, each time with the alpha of the renderer at
    // hand, so the alpha of the last one stays: a hero dying see-through in a preview stays so.
    const AssetProvider provider;
    for (const engine::Ref<engine::Renderer>& each : character.Renderer()) {
        engine::Renderer* renderer = each.Get();
        engine::Material* gray = provider.MaterialAfterDeath();
        if (!renderer || !gray) continue;
        if (const engine::Material* current = renderer->DrawnMaterial())
            MaterialExtension::SetAlpha(*gray, current->Color().a);
        renderer->SetMaterial(gray);
    }

    // A hero dead in the slowed world must not be brought back by the end of the preview: that
    // would free its frozen capsule to fall and paint it in its living colours. It stops hearing
    // the flow for good, and this state ends the preview's look for it instead.
    character.DisableCreateShadow();
    if (PhysicalEnvironment::PrimaryFlow().TimeScale < 1.0f)
        PhysicalEnvironment::GetChangeEventFlow(PhysicalEnvironment::PhysicalFlow::Primary)
            .Subscribe(this, &CharacterDeadState::OnChangePrimaryFlow);
}

void CharacterDeadState::OnDeactivated() {
    PhysicalEnvironment::GetChangeEventFlow(PhysicalEnvironment::PhysicalFlow::Primary)
        .Unsubscribe(this, &CharacterDeadState::OnChangePrimaryFlow);
}

void CharacterDeadState::OnChangePrimaryFlow(
    const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow& flow) {
    if (flow.TimeScale < 1.0f || Game::State() == Game::GameState::Pause) return;
    PhysicalEnvironment::GetChangeEventFlow(PhysicalEnvironment::PhysicalFlow::Primary)
        .Unsubscribe(this, &CharacterDeadState::OnChangePrimaryFlow);
    if (ShadowContainer* copies = ShadowRegistry::Container()) copies->Clear();
    if (engine::Material* gray = AssetProvider().MaterialAfterDeath())
        MaterialExtension::SetAlpha(*gray, 1.0f);
}

}  // namespace StateMachines::Humanoids::Character::State

INK_REGISTER(StateMachines::Humanoids::Character::State::CharacterDeadState)

void StateMachines::Humanoids::Character::State::CharacterDeadState::Reflect(
    engine::FieldList<CharacterDeadState>& f) {
    f.Add("_character", &CharacterDeadState::_character, engine::Required);
}
