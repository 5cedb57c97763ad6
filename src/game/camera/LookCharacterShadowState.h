#pragma once

#include "game/camera/CameraFollow.h"
#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/CameraPoint.h"
#include "game/foundation/State.h"
#include "platform/core/Ref.h"

namespace StateMachines::Camera::State {

/// While a path is drawn the camera lags slowly after the hero's preview copy; leaving gives the
/// camera back the point it chased before.
class LookCharacterShadowState : public StateMachines::State {
    INK_OBJECT(LookCharacterShadowState, StateMachines::State)

public:
    /// The slow, lagging follow of the preview copy.
    static constexpr float ShadowMovementSpeed = 1.0f;
    static constexpr float ShadowRotationSpeed = 1.0f;
    /// Speeds left behind on leaving, until the next state sets its own.
    static constexpr float ReturnMovementSpeed = 7.0f;
    static constexpr float ReturnRotationSpeed = 7.0f;

    static void Reflect(engine::FieldList<LookCharacterShadowState>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<CameraFollow> _cameraFollow;
    engine::Ref<ShadowContainer> _shadowContainer;
    engine::Ref<CameraPoint> _point;
};

}  // namespace StateMachines::Camera::State
