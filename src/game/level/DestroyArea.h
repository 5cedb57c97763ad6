#pragma once

#include <string>
#include <vector>

#include "game/foundation/Area.h"

namespace Environment::Level {

/// A volume that removes whatever enters it on one of its layers, with all its children: the floor
/// of a pit, the bottom of the world.
class DestroyArea : public Environment::Area {
    INK_OBJECT(DestroyArea, Environment::Area)

public:
    static void Reflect(engine::FieldList<DestroyArea>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void AreaEnter(engine::Collider& collider);
    void DestroyObject(engine::Collider& collider);
    /// Whether the collider's object is on a listed layer; a name no layer carries never matches.
    bool CheckLayerObject(const engine::Collider& collider) const;

    std::vector<std::string> _layers;
};

}  // namespace Environment::Level
