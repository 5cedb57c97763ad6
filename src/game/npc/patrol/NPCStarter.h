#pragma once

#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/CharacterContainer.h"
#include "platform/core/Ref.h"

/// Keeps an enemy still until the level's hero exists, then starts the enemy's machine. The hero is
/// announced once per level, before any preview, so only real enemies are started this way; a
/// preview copy is a copy of an enemy already running.
class NPCStarter : public engine::Component {
    INK_OBJECT(NPCStarter, engine::Component)

public:
    static void Reflect(engine::FieldList<NPCStarter>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnCharacterInContainer(CharacterPrefab* character);

    engine::Ref<NPCPrefab> _npc;
    // The container listened to, so the same one is let go even after the main scene is replaced.
    engine::Ref<CharacterContainer> _container;
};
