#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/humanoids/Body.h"
#include "game/humanoids/NPCPrefab.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace StateMachines::Humanoids::NPC::Transition {

/// What an enemy's transition that watches the hero's distance does in one flow: every 0.3 s of game
/// time it tells, through ChangeValueTransition, whether the hero stands where the transition fires.
/// Once it has said yes it stops looking until it is enabled again. The chase starts with the hero
/// near and the patrol resumes with the hero far; each has a variant for the real enemy and one for
/// its preview copy, which looks at the preview hero.
class HeroDistanceTransition {
public:
    explicit HeroDistanceTransition(NPCPrefab& npc) : _npc(&npc) {}
    virtual ~HeroDistanceTransition() = default;
    HeroDistanceTransition(const HeroDistanceTransition&) = delete;
    HeroDistanceTransition& operator=(const HeroDistanceTransition&) = delete;

    /// The new Need of the owning transition.
    engine::Event<void(bool)> ChangeValueTransition;

    /// Says no, then starts looking; the first look is made at once.
    virtual void Enable() = 0;
    /// Stops looking.
    virtual void Disable();

protected:
    static constexpr float _timeUpdate = 0.3f;

    /// Whether a hero standing at `hero` makes the transition fire.
    virtual bool Fires(const glm::vec3& hero) const = 0;
    /// How far the enemy's body stands from `hero`; none without a body.
    std::optional<float> DistanceTo(const glm::vec3& hero) const;

    /// Says no, then runs `look` on the enemy.
    void StartLooking(engine::Routine look);
    /// Says yes; the running look ends itself right after.
    void Fire();
    /// The preview copy's look: frame by frame until the preview hero exists, whose body it keeps in
    /// `target` across its own switching off and on, then every 0.3 s a test of that body.
    engine::Routine LookAtPreviewHero(const engine::Ref<ShadowContainer>& container,
                                      engine::Ref<::Body>& target);

    engine::Ref<NPCPrefab> _npc;
    engine::RoutineHandle _update;
};

}  // namespace StateMachines::Humanoids::NPC::Transition
