/*
 * Registers the holder and reflects its two screens; neither is required, so callers may get null.
 */
#include "game/ui/ScreensInMainScene.h"

INK_REGISTER(ScreensInMainScene)

void ScreensInMainScene::Reflect(engine::FieldList<ScreensInMainScene>& f) {
    f.Add("_menuScreen", &ScreensInMainScene::_menuScreen)
        .Add("_drawingScreen", &ScreensInMainScene::_drawingScreen);
}
