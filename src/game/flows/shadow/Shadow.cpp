#include "game/flows/shadow/Shadow.h"

#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/DynamicObstacle.h"
#include "platform/core/Log.h"

ShadowContainer* ShadowRegistry::Container() {
    ShadowContainer* container = ShadowContainer::Instance();
    static bool reported = false;
    if (!container && !reported) {
        reported = true;
        engine::Log::Error("no ShadowContainer in the loaded scenes, so slowing the world shows no preview");
    }
    return container;
}

void ShadowRegistry::Register(engine::GameObject& obj) {
    ShadowContainer* container = Container();
    if (!container) return;
    if (::NPCPrefab* npc = obj.GetComponent<::NPCPrefab>()) {
        container->AddNpc(*npc);
        return;
    }
    if (auto* obstacle = obj.GetComponent<Environment::Level::Obstacle::DynamicObstacle>()) {
        container->AddObstacle(*obstacle);
        return;
    }
    // The bonuses (AddBonus) are tried here once their class exists.
    if (::CharacterPrefab* character = obj.GetComponent<::CharacterPrefab>())
        container->SetCharacter(character);
}
