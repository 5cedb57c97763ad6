#pragma once

#include "game/ui/UIIndicator.h"
#include "game/ui/UITouchArea.h"
#include "game/ui/UIWindow.h"
#include "platform/core/Ref.h"

/// The screen on which the player draws the hero's path: its two touch areas and the ink gauge.
class DrawingScreen : public UIWindow {
    INK_OBJECT(DrawingScreen, UIWindow)

public:
    static void Reflect(engine::FieldList<DrawingScreen>& f);

    /// The area covering the whole screen, which keeps hearing the finger wherever a drawn path
    /// takes it.
    UITouchArea* InputScreen() const { return _inputScreen.Get(); }
    /// The area where a drawing gesture may start.
    UITouchArea* InputRange() const { return _inputRange.Get(); }
    /// The ink gauge (an InkIndicator in the scene); the drawing states stop taking points once it
    /// reads empty. The window only reads its fill, so it holds the gauge as the UIIndicator it is,
    /// which keeps the windows below the ink code that fills the gauge.
    UIIndicator* InkIndicator() const { return _inkIndicator.Get(); }

private:
    engine::Ref<UITouchArea> _inputScreen;
    engine::Ref<UITouchArea> _inputRange;
    engine::Ref<UIIndicator> _inkIndicator;
};
