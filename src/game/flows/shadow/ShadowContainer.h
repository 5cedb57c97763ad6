#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/Singleton.h"
#include "platform/core/Ref.h"

// Only declared: the families derive from Shadow<T>, whose header includes this one.
class CharacterPrefab;
class NPCPrefab;
namespace Environment::Level::Obstacle {
class DynamicObstacle;
}
namespace Bonuses {
class Bonus;
}

/// The one registry of the preview copies that exist at a time, and the scene object they are placed
/// under. Enemies of the preview world find the hero's copy here, the camera follows it while the
/// player draws, and the end of a preview empties the registry.
///
/// Destruction takes effect at the end of the frame, so until then a cleared copy still answers
/// here and is still in the scene; clearing again in the same frame destroys nothing new. Copies
/// destroyed by other means (an arrow's copy that hit something) are passed over.
class ShadowContainer : public Singleton<ShadowContainer> {
    INK_OBJECT(ShadowContainer, Singleton<ShadowContainer>)

public:
    /// The hero's copy, or none.
    ::CharacterPrefab* Character() const { return _character.Get(); }
    void SetCharacter(::CharacterPrefab* character);
    /// Registers an enemy's copy; registering one twice is not checked.
    void AddNpc(::NPCPrefab& npc);
    /// Registers a moving obstacle's copy (a box, a ball, an arrow); twice is not checked.
    void AddObstacle(Environment::Level::Obstacle::DynamicObstacle& dynamicObstacle);
    /// Registers a bonus's copy; registering one twice is not checked.
    void AddBonus(Bonuses::Bonus& bonus);
    /// Registers the copy carried by `copy` under the first family it belongs to: an enemy, a moving
    /// obstacle, a bonus, else the hero. Only this file knows the families, which derive from
    /// Shadow<T> and so sit above it.
    void AddCopy(engine::GameObject& copy);

    /// Destroys every registered copy and empties the lists. The hero's copy stays referenced and
    /// reads as none once its destruction has taken effect.
    void Clear();
    /// Destroys the hero's copy, keeping the reference.
    void ClearCharacter();
    /// Destroys the enemies' copies and forgets them.
    void ClearNPC();
    /// Destroys the moving obstacles' copies and forgets them.
    void ClearObstacle();
    /// Destroys the bonuses' copies and forgets them.
    void ClearBonus();

    /// Has `build` called on `original` on a later frame, to make the pieces of its next copy ahead
    /// of the finger going down. Spread over the frames after copies are made, a few objects a frame,
    /// and never in the frame that made copies or the one after it, which are busy enough.
    void RequestSpare(engine::Component& original, void (*build)(engine::Component&));
    /// How many objects get their pieces built in one frame.
    static constexpr int _sparesPerFrame = 8;

protected:
    void OnFrame() override;

private:
    struct SpareRequest {
        engine::Ref<engine::Component> original;
        void (*build)(engine::Component&);
    };

    engine::Ref<::CharacterPrefab> _character;
    std::vector<engine::Ref<::NPCPrefab>> _npc;
    std::vector<engine::Ref<Environment::Level::Obstacle::DynamicObstacle>> _obstacles;
    std::vector<engine::Ref<Bonuses::Bonus>> _bonuses;
    std::vector<SpareRequest> _spareRequests;
    size_t _nextSpare = 0;
    uint64_t _lastRequestFrame = 0;
};
