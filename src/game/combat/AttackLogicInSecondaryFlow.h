#pragma once

#include "game/combat/AttackLogic.h"

/// The preview hero hits only preview enemies (objects on the "Shadow" layer), so the preview shows
/// who will fall without touching the real world. It leaves their weapons alone: a preview copy
/// never hurts anybody anyway.
class AttackLogicInSecondaryFlow : public AttackLogic {
public:
    using AttackLogic::AttackLogic;

    void Enable() override;
    void Disable() override;

    /// The layer of preview objects.
    static constexpr const char* Shadow = "Shadow";

private:
    void OnAreaEnter(engine::Collider& other);
};
