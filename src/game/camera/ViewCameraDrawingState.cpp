#include "game/camera/ViewCameraDrawingState.h"

void ViewCameraDrawingState::OnActivated() {
    View();
}

void ViewCameraDrawingState::View() {
    _cameraFollow->SetTarget(_container->Character()->CameraPoints()->CameraInGame());
    _cameraFollow->SetSpeed(_movementSpeed, _rotationSpeed);
}

INK_REGISTER(ViewCameraDrawingState)
