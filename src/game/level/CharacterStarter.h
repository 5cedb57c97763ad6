#pragma once

#include "game/humanoids/CharacterPrefab.h"
#include "game/ui/MenuScreen.h"
#include "platform/core/Ref.h"

/// Keeps the hero still in the menu and starts its state machine the moment the menu screen begins
/// to close.
class CharacterStarter : public engine::Component {
    INK_OBJECT(CharacterStarter, engine::Component)

public:
    static void Reflect(engine::FieldList<CharacterStarter>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnCloseWindow();

    engine::Ref<CharacterPrefab> _character;
    // The menu listened to, so the same one is let go even after the screens are replaced.
    engine::Ref<MenuScreen> _menuScreen;
};
