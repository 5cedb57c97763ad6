/*
 * Holds a level's look as plain reflected values; LevelBootstrap reads them once, when it is
 * created, so a later change here does not reach the scene through it.
 */
#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

/// The level's look: sky material, fog colour and sun light colour.
class LevelParameters : public engine::Component {
    INK_OBJECT(LevelParameters, engine::Component)

public:
    static void Reflect(engine::FieldList<LevelParameters>& f);

    engine::Material* Sky() const { return _sky.Get(); }
    const glm::vec4& Fog() const { return _fog; }
    const glm::vec4& Light() const { return _light; }

private:
    engine::Ref<engine::Material> _sky;
    // One value fills all four components: opaque white.
    glm::vec4 _fog{1.0f};
    glm::vec4 _light{1.0f};
};
