#pragma once

/// An enemy's melee weapons as its body holds them: the hero's strike disarms the enemy it hits.
/// The weapons' controller (NPCAttack) is built with the weapons, above the humanoids, so the body
/// knows it only through this.
class IDisarmable {
public:
    virtual ~IDisarmable() = default;

    /// Closes any open attack and switches every weapon off for good.
    virtual void DisableWeapons() = 0;
};
