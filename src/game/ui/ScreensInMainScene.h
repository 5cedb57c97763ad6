#pragma once

#include "game/foundation/Singleton.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/MenuScreen.h"
#include "platform/core/Ref.h"

/// Where the main scene's two central screens are found from anywhere: the hero's starter waits for
/// the menu to close, the drawing code listens to the drawing screen's touch areas.
class ScreensInMainScene : public Singleton<ScreensInMainScene> {
    INK_OBJECT(ScreensInMainScene, Singleton<ScreensInMainScene>)

public:
    static void Reflect(engine::FieldList<ScreensInMainScene>& f);

    ::MenuScreen* MenuScreen() const { return _menuScreen.Get(); }
    ::DrawingScreen* DrawingScreen() const { return _drawingScreen.Get(); }

private:
    engine::Ref<::MenuScreen> _menuScreen;
    engine::Ref<::DrawingScreen> _drawingScreen;
};
