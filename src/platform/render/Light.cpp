#include "platform/render/Light.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

INK_REGISTER(engine::Light)

namespace engine {

glm::vec3 Light::Direction() const {
    return GetTransform().Forward();
}

void Light::OnActivated() {
    RenderSystem::Current()._lights.push_back(this);
}

void Light::OnDeactivated() {
    if (RenderSystem* system = RenderSystem::Find()) std::erase(system->_lights, this);
}

}  // namespace engine
