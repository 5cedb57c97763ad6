#include "game/level/CharacterStarter.h"

#include "game/ui/ScreensInMainScene.h"
#include "platform/core/Log.h"

void CharacterStarter::OnActivated() {
    // A hero placed outside the main scene (a prefab on its own, another world) has no menu to wait
    // for; it stays still until something else starts it.
    ScreensInMainScene* screens = ScreensInMainScene::Instance();
    _menuScreen = screens ? screens->MenuScreen() : nullptr;
    if (!_menuScreen) {
        engine::Log::Error(
            "'" + GetGameObject().Name() +
            "': no menu screen in the loaded scenes, so closing the menu can't start the hero");
        return;
    }
    _menuScreen->CloseWindow.Subscribe(this, &CharacterStarter::OnCloseWindow);
}

void CharacterStarter::OnDeactivated() {
    // The screens may already be gone when the main scene is unloaded.
    if (MenuScreen* menu = _menuScreen.Get())
        menu->CloseWindow.Unsubscribe(this, &CharacterStarter::OnCloseWindow);
    _menuScreen = nullptr;
}

void CharacterStarter::OnCloseWindow() {
    // The menu's close can be raised again (a hidden window closed once more, a preview copy of the
    // hero with a starter of its own): a hero already under way, or dead, must not be sent back to
    // its first state.
    CharacterPrefab* character = _character.Get();
    ::StateMachine* machine = character ? character->StateMachine() : nullptr;
    if (machine && !machine->NowState()) machine->EnableStateMachine();
}

INK_REGISTER(CharacterStarter)

void CharacterStarter::Reflect(engine::FieldList<CharacterStarter>& f) {
    f.Add("_character", &CharacterStarter::_character);
}
