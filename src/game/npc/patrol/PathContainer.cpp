/*
 * Turns the patrol's scene points into a fresh list of world positions for the patrol states.
 */
#include "game/npc/patrol/PathContainer.h"

#include "game/foundation/ListExtension.h"

std::vector<glm::vec3> PathContainer::Path() const {
    return ListExtension::ConvertToVector(_path);
}

INK_REGISTER(PathContainer)

void PathContainer::Reflect(engine::FieldList<PathContainer>& f) {
    f.Add("_path", &PathContainer::_path);
}
