#pragma once

#include "game/level/LevelParameters.h"
#include "platform/core/Ref.h"

/// Gives the scene the level's look when the level is created: sky, fog colour, sun colour.
class LevelBootstrap : public engine::Component {
    INK_OBJECT(LevelBootstrap, engine::Component)

public:
    static void Reflect(engine::FieldList<LevelBootstrap>& f);

protected:
    void OnCreated() override;

private:
    engine::Ref<LevelParameters> _parameters;
};
