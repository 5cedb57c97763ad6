#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/Singleton.h"
#include "platform/core/Ref.h"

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
///
/// The families of copies derive from Shadow<T>, whose header includes this one, so the container
/// only declares their classes: it takes them as handles made where the class is known, and each
/// family's own source tells it how to recognise that family's copies (Filing).
class ShadowContainer : public Singleton<ShadowContainer> {
    INK_OBJECT(ShadowContainer, Singleton<ShadowContainer>)

public:
    /// The families, in the order a new copy is tried against them; the first it belongs to takes it.
    enum class Family { Npc, Obstacle, Bonus, Character, Count };

    /// How one family's copies are filed: `file` registers `copy` in `container` when the copy's
    /// object carries that family's component, and says whether it did. One lives at namespace
    /// scope in each family's source, so every family is known before any scene loads.
    class Filing {
    public:
        using File = bool (*)(ShadowContainer& container, engine::GameObject& copy);
        Filing(Family family, File file);
    };

    /// The File of a family whose copies carry the component T, registered through `add`.
    template <class T, void (ShadowContainer::*add)(engine::Ref<T>)>
    static bool FileAs(ShadowContainer& container, engine::GameObject& copy) {
        T* member = copy.GetComponent<T>();
        if (member) (container.*add)(member);
        return member != nullptr;
    }

    /// The hero's copy, or none.
    ::CharacterPrefab* Character() const { return _character.Get(); }
    void SetCharacter(engine::Ref<::CharacterPrefab> character) { _character = character; }
    /// Registers an enemy's copy; registering one twice is not checked.
    void AddNpc(engine::Ref<::NPCPrefab> npc);
    /// Registers a moving obstacle's copy (a box, a ball, an arrow); twice is not checked.
    void AddObstacle(engine::Ref<Environment::Level::Obstacle::DynamicObstacle> dynamicObstacle);
    /// Registers a bonus's copy; registering one twice is not checked.
    void AddBonus(engine::Ref<Bonuses::Bonus> bonus);
    /// Registers the copy carried by `copy` under the first family it belongs to: an enemy, a moving
    /// obstacle, a bonus, else the hero. A copy of none of them is not registered.
    void AddCopy(engine::GameObject& copy);

    /// Destroys every registered copy and empties the lists. The hero's copy stays referenced and
    /// reads as none once its destruction has taken effect. No pieces are built in that frame or
    /// the one after it.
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
    /// and never in the frame that made or cleared copies or the one after it, which are busy enough.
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
