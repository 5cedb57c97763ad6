/*
 * Destroys objects that enter the area on a listed layer. While active it listens to the inherited
 * enter event, and each collider passes the layer check before its object is destroyed.
 */
#include "game/level/DestroyArea.h"

#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"

namespace Environment::Level {

void DestroyArea::OnActivated() {
    _areaEnter.Subscribe(this, &DestroyArea::AreaEnter);
}

void DestroyArea::OnDeactivated() {
    _areaEnter.Unsubscribe(this, &DestroyArea::AreaEnter);
}

void DestroyArea::AreaEnter(engine::Collider& collider) {
    DestroyObject(collider);
}

void DestroyArea::DestroyObject(engine::Collider& collider) {
    // The target is the object holding the collider, so a collider on a child object doesn't take
    // its parent along.
    if (CheckLayerObject(collider)) engine::Destroy(&collider.GetGameObject());
}

bool DestroyArea::CheckLayerObject(const engine::Collider& collider) const {
    const int layer = collider.GetGameObject().Layer();
    const auto& settings = engine::World::Current().Settings();
    for (const std::string& name : _layers) {
        const int listed = settings.NameToLayer(name);
        // A negative index marks an unknown name and is skipped. If the names resolve to -1 and 8,
        // an object on layer 8 matches at the second; an empty list matches nothing.
        if (listed >= 0 && listed == layer) return true;
    }
    return false;
}

}  // namespace Environment::Level

INK_REGISTER(Environment::Level::DestroyArea)

void Environment::Level::DestroyArea::Reflect(engine::FieldList<DestroyArea>& f) {
    f.Add("_layers", &DestroyArea::_layers);
}
