#include "game/level/CharacterStarter.h"

#include "game/ui/ScreensInMainScene.h"

void CharacterStarter::OnActivated() {
    ScreensInMainScene::Instance()->MenuScreen()->CloseWindow.Subscribe(this, &CharacterStarter::OnCloseWindow);
}

void CharacterStarter::OnDeactivated() {
    // The screens may already be gone when the main scene is unloaded.
    if (ScreensInMainScene* screens = ScreensInMainScene::Instance())
        screens->MenuScreen()->CloseWindow.Unsubscribe(this, &CharacterStarter::OnCloseWindow);
}

void CharacterStarter::OnCloseWindow() {
    _character->StateMachine()->EnableStateMachine();
}

INK_REGISTER(CharacterStarter)
