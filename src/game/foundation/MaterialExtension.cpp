/*
 * Writes the whole colour back with only its alpha replaced.
 */
#include "game/foundation/MaterialExtension.h"

void MaterialExtension::SetAlpha(engine::Material& material, float alpha) {
    glm::vec4 color = material.Color();
    color.a = alpha;
    material.SetColor(color);
}
