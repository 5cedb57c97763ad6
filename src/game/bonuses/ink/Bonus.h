#pragma once

#include "game/flows/shadow/Shadow.h"

namespace Bonuses {

/// A pickup of the level: a flow-aware object, so the preview shows its copy being taken too.
class Bonus : public Shadow<Bonus> {
    INK_OBJECT(Bonus, Shadow<Bonus>)

public:
    static void Reflect(engine::FieldList<Bonus>& f);

    /// What taking it gives (ink, for an ink bonus).
    float Value() const { return _value; }

protected:
    Bonus() = default;

private:
    float _value = 0.0f;
};

}  // namespace Bonuses
