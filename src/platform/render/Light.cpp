/*
 * Keeps the render system's list of lights in step with activation: a light adds a plain pointer
 * to itself on activation and takes it out again on deactivation.
 */
#include "platform/render/Light.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

INK_REGISTER(engine::Light)

void engine::Light::Reflect(FieldList<Light>& f) {
    f.Add("_type", &Light::_type)
        .Add("_color", &Light::_color)
        .Add("_intensity", &Light::_intensity)
        .Add("_range", &Light::_range);
}

namespace engine {

glm::vec3 Light::Direction() const {
    return GetTransform().Forward();
}

void Light::OnActivated() {
    RenderSystem::Current()._lights.push_back(this);
}

void Light::OnDeactivated() {
    // Find can give null, and then there is no list to leave.
    if (RenderSystem* system = RenderSystem::Find()) std::erase(system->_lights, this);
}

}  // namespace engine
