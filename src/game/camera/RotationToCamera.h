#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

/// Keeps its object facing the main camera (world up as up), after the camera has moved.
class RotationToCamera : public engine::Component {
    INK_OBJECT(RotationToCamera, engine::Component)

protected:
    void OnCreated() override;
    void OnAfterFrame() override;

private:
    engine::Ref<engine::Camera> _camera;
};
