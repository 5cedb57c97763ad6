#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/level/LevelContainer.h"
#include "game/level/NPCContainer.h"
#include "game/ui/NavigationArrow.h"
#include "platform/core/Component.h"
#include "platform/core/Plane.h"
#include "platform/core/Ray.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

/// Decides every frame whether the player needs the enemy pointer: while no living enemy is in
/// view it shows the arrow and points it from the spot of the level at the screen's centre to the
/// nearest living enemy the camera cannot see; once one comes into view the arrow fades out.
class Navigation : public engine::Component {
    INK_OBJECT(Navigation, engine::Component)

public:
    static constexpr int _distanceRay = 50;
    /// How fast the arrow fades in and out (alpha per second).
    static constexpr float ArrowFadeSpeed = 5.0f;

    static void Reflect(engine::FieldList<Navigation>& f);

    /// The one arrow, made under the frame when the pointer is created.
    NavigationArrow* Arrow() const { return _arrow.Get(); }

protected:
    void OnCreated() override;
    void OnAfterFrame() override;

private:
    bool IsThereAnNpcInCameraArea() const;
    /// Casts the ray through the screen's centre onto the level; true with `_raycastHit` filled on
    /// a hit within 50 units.
    bool ReleaseRay();
    glm::vec3 TakeDirectionToNearestNpc();
    static bool Living(const NPCPrefab& npc);
    bool Visible(const NPCPrefab& npc) const;

    engine::Ref<LevelContainer> _container;
    engine::Ref<engine::RectTransform> _frame;
    engine::Ref<NavigationArrow> _arrowPrefab;
    engine::Ref<engine::Camera> _camera;
    glm::vec2 _screenCenter{0.0f};
    engine::Ref<NavigationArrow> _arrow;
    engine::Ref<NPCContainer> _npc;
    engine::Ray _ray;
    engine::RaycastHit _raycastHit;
    /// The camera's view volume this frame, worked out once for every enemy's test.
    std::array<engine::Plane, 6> _view{};
};
