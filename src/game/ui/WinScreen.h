#pragma once

#include "game/ui/UIWindow.h"

/// The screen shown when every enemy is down.
/// It adds nothing to a window but its type, which is what other components hold it by.
class WinScreen : public UIWindow {
    INK_OBJECT(WinScreen, UIWindow)
};
