#pragma once

#include "game/foundation/Singleton.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/level/GenerateEnvironment.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

/// Holds the live hero and tells the enemies when it is there.
class CharacterContainer : public Singleton<CharacterContainer> {
    INK_OBJECT(CharacterContainer, Singleton<CharacterContainer>)

public:
    static void Reflect(engine::FieldList<CharacterContainer>& f);

    /// None until the generator has spawned the hero.
    CharacterPrefab* Character() const { return _character.Get(); }

    /// Raised each time a hero is stored, with that hero.
    engine::Event<void(CharacterPrefab*)> CharacterInContainer;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnGenerateCharacter(CharacterPrefab* character);

    engine::Ref<GenerateEnvironment> _generator;
    engine::Ref<CharacterPrefab> _character;
};
