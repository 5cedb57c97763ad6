#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"

/// A panel of the interface: its scene object's canvas group fades in when the window is opened and
/// fades out when it is closed, after which the object deactivates itself.
///
/// An opening window catches pointers from the start of its fade; a closing one stops catching them
/// at once. The fade runs on the window itself, so deactivating the object by other means stops it.
class UIWindow : public engine::Component {
    INK_OBJECT(UIWindow, engine::Component)

public:
    /// Raised when an opening fade has reached full opacity (at once when already fully opaque).
    engine::Event<void()> OpenWindow;
    /// Raised as a closing begins, before its fade, so listeners react at once.
    engine::Event<void()> CloseWindow;

    /// The last fade this window started; it is not cleared when that fade ends.
    engine::RoutineHandle _routine;

    /// Activates the window and fades it in from its current alpha at `speedOpen` alpha per second,
    /// replacing any fade under way.
    void Open(float speedOpen);
    /// Raises CloseWindow and fades the window out from its current alpha at `speedClosed` alpha per
    /// second, replacing any fade under way; at 0 the window's object is deactivated. A window that
    /// is already inactive only raises the event and stays hidden.
    void Close(float speedClosed);

protected:
    /// Subclasses that extend the creation code call this first.
    void OnCreated() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
