#pragma once

#include "game/ui/UIWindow.h"

/// The screen shown while the hero runs the drawn path.
/// It adds nothing to a window but its type, which is what other components hold it by.
class PathFollowScreen : public UIWindow {
    INK_OBJECT(PathFollowScreen, UIWindow)
};
