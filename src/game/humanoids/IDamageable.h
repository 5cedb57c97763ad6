#pragma once

#include <string>

/// Something that can be hurt. Attackers compare Tag first, so a weapon only hurts the side it is
/// meant for ("Character" for the hero's body, "NPC" for an enemy's).
class IDamageable {
public:
    virtual ~IDamageable() = default;

    /// The tag of the receiver's own scene object.
    virtual const std::string& Tag() const = 0;
    virtual void ApplyDamage(float damage) = 0;
};
