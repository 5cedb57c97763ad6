#pragma once

#include "game/ui/UIWindow.h"

/// The screen shown when the hero is down.
/// It adds nothing to a window but its type, which is what other components hold it by.
class DefeatScreen : public UIWindow {
    INK_OBJECT(DefeatScreen, UIWindow)
};
