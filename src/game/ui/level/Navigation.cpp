#include "game/ui/level/Navigation.h"

#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/GeometryUtility.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "platform/scene/Cloner.h"

void Navigation::OnCreated() {
    _camera = engine::Camera::Main();
    _screenCenter = glm::vec2(static_cast<float>(engine::Screen::Width()) * 0.5f,
                              static_cast<float>(engine::Screen::Height()) * 0.5f);
    if (_arrowPrefab && _frame) _arrow = engine::Instantiate(*_arrowPrefab, &_frame->GetTransform());
}

void Navigation::OnAfterFrame() {
    if (!_npc) {
        const LevelContainer* container = _container.Get();
        const LevelPrefab* level = container ? container->Level() : nullptr;
        if (level) _npc = level->NPCContainer();
        return;
    }
    NavigationArrow* arrow = _arrow.Get();
    if (!arrow) return;
    // The camera may come to life after the pointer.
    if (!_camera) _camera = engine::Camera::Main();
    if (const engine::Camera* camera = _camera.Get()) _view = camera->FrustumPlanes();
    const bool visible = IsThereAnNpcInCameraArea();
    const bool shown = arrow->GetGameObject().ActiveSelf();
    if (!visible) {
        if (!shown) arrow->Open(ArrowFadeSpeed);
        arrow->Move(TakeDirectionToNearestNpc());
    } else if (shown) {
        // Each call restarts the fade from the alpha it has reached, so it still ends.
        arrow->Close(ArrowFadeSpeed);
    }
}

bool Navigation::Living(const NPCPrefab& npc) {
    const Body* body = npc.Body();
    const HealthContainer* health = body ? body->HealthContainer() : nullptr;
    return health && health->Health() > 0.0f;
}

bool Navigation::Visible(const NPCPrefab& npc) const {
    const engine::Camera* camera = _camera.Get();
    if (!camera || npc.Renderer().empty()) return false;
    const engine::Renderer* renderer = npc.Renderer().front().Get();
    // CameraExtension::IsObjectVisible's test, against the planes of this frame.
    return renderer && engine::GeometryUtility::TestPlanesAABB(_view, renderer->Bounds());
}

bool Navigation::IsThereAnNpcInCameraArea() const {
    for (const engine::Ref<NPCPrefab>& enemy : _npc->NPC())
        if (const NPCPrefab* npc = enemy.Get(); npc && Living(*npc) && Visible(*npc)) return true;
    return false;
}

bool Navigation::ReleaseRay() {
    const engine::Camera* camera = _camera.Get();
    if (!camera) return false;
    // Read again each time rather than once, so a window that is resized or turned keeps its centre.
    _screenCenter = glm::vec2(static_cast<float>(engine::Screen::Width()) * 0.5f,
                              static_cast<float>(engine::Screen::Height()) * 0.5f);
    _ray = camera->ScreenPointToRay(glm::vec3(_screenCenter, 0.0f));
    // The index of the "Ray" layer is itself the mask, as for the drawing ray.
    const auto mask = static_cast<uint32_t>(engine::World::Current().Settings().NameToLayer("Ray"));
    return engine::Physics::Raycast(_ray.origin, _ray.direction, static_cast<float>(_distanceRay),
                                    _raycastHit, mask);
}

glm::vec3 Navigation::TakeDirectionToNearestNpc() {
    glm::vec3 direction(0.0f);
    float best = std::numeric_limits<float>::max();
    if (!ReleaseRay()) return direction;
    const glm::vec3 hit = _raycastHit.point;
    for (const engine::Ref<NPCPrefab>& enemy : _npc->NPC()) {
        const NPCPrefab* npc = enemy.Get();
        if (!npc || !Living(*npc) || !npc->Body()) continue;
        const glm::vec3 position = npc->Body()->GetTransform().Position();
        const float d = glm::distance(hit, position);
        // Strictly nearer: of two at the same distance the first listed wins; a visible enemy never
        // takes the place.
        if (d < best && !Visible(*npc)) {
            direction = position - hit;
            best = d;
        }
    }
    return direction;
}

INK_REGISTER(Navigation)

void Navigation::Reflect(engine::FieldList<Navigation>& f) {
    f.Add("_container", &Navigation::_container)
        .Add("_frame", &Navigation::_frame)
        .Add("_arrowPrefab", &Navigation::_arrowPrefab);
}
