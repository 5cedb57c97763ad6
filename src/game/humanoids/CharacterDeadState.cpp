#include "game/humanoids/CharacterDeadState.h"

#include "game/foundation/AssetProvider.h"
#include "game/foundation/MaterialExtension.h"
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
}

}  // namespace StateMachines::Humanoids::Character::State

INK_REGISTER(StateMachines::Humanoids::Character::State::CharacterDeadState)
