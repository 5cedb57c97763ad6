#pragma once

#include "platform/render/Material.h"

class MaterialExtension {
public:
    MaterialExtension() = delete;

    /// Changes only the alpha of the material's colour.
    static void SetAlpha(engine::Material& material, float alpha);
};
