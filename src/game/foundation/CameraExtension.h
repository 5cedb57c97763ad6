#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

class CameraExtension {
public:
    CameraExtension() = delete;

    /// Whether the renderer's world box lies at least partly inside the camera's view volume.
    static bool IsObjectVisible(const engine::Camera& camera, const engine::Renderer& renderer);
};
