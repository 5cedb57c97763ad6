/*
 * Registers the screen and reflects its three references; none is marked required, so an accessor
 * may return null.
 */
#include "game/ui/DrawingScreen.h"

INK_REGISTER(DrawingScreen)

void DrawingScreen::Reflect(engine::FieldList<DrawingScreen>& f) {
    f.Add("_inputScreen", &DrawingScreen::_inputScreen)
        .Add("_inputRange", &DrawingScreen::_inputRange)
        .Add("_inkIndicator", &DrawingScreen::_inkIndicator);
}
