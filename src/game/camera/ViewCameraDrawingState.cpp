/*
 * Hands the follow component the character's in-game point and this state's speeds on activation;
 * the follow does the moving in its own physics steps.
 */
#include "game/camera/ViewCameraDrawingState.h"

void ViewCameraDrawingState::OnActivated() {
    View();
}

void ViewCameraDrawingState::View() {
    // The container must already hold its character when the state is entered.
    _cameraFollow->SetTarget(_container->Character()->CameraPoints()->CameraInGame());
    _cameraFollow->SetSpeed(_movementSpeed, _rotationSpeed);
}

INK_REGISTER(ViewCameraDrawingState)

void ViewCameraDrawingState::Reflect(engine::FieldList<ViewCameraDrawingState>& f) {
    f.Add("_container", &ViewCameraDrawingState::_container, engine::Required)
        .Add("_cameraFollow", &ViewCameraDrawingState::_cameraFollow, engine::Required)
        .Add("_movementSpeed", &ViewCameraDrawingState::_movementSpeed)
        .Add("_rotationSpeed", &ViewCameraDrawingState::_rotationSpeed);
}
