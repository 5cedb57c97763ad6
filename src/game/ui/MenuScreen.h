#pragma once

#include "game/ui/UIWindow.h"

/// The screen shown before play: the level's name, the Play and settings buttons.
/// It adds nothing to a window but its type, which is what other components hold it by.
class MenuScreen : public UIWindow {
    INK_OBJECT(MenuScreen, UIWindow)
};
