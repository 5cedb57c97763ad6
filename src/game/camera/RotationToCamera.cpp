/*
 * Turns its object toward the main camera, which it looks up once, at creation.
 */
#include "game/camera/RotationToCamera.h"

#include "platform/core/Transform.h"

void RotationToCamera::OnCreated() {
    _camera = engine::Camera::Main();
}

void RotationToCamera::OnAfterFrame() {
    const engine::Camera* camera = _camera.Get();
    // Without a camera the object keeps its rotation.
    if (!camera) return;
    GetTransform().LookAt(camera->GetTransform().Position());
}

INK_REGISTER(RotationToCamera)
