#pragma once

#include "game/level/LevelPoints.h"
#include "game/level/NPCContainer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The root of a level. The level asset refers to a template whose object's name is the name of the
/// level's scene; the scene's root carries the LevelPrefab that generation actually uses.
class LevelPrefab : public engine::Component {
    INK_OBJECT(LevelPrefab, engine::Component)

public:
    static void Reflect(engine::FieldList<LevelPrefab>& f);

    LevelPoints* Points() const { return _points.Get(); }
    ::NPCContainer* NPCContainer() const { return _container.Get(); }

private:
    engine::Ref<LevelPoints> _points;
    engine::Ref<::NPCContainer> _container;
};
