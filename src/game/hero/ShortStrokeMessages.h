#pragma once

#include "game/foundation/GameFactory.h"
#include "game/ui/Message.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace UI::Scenes::Main {

/// Pops up a hint each time a released stroke is too short to run and is dropped (a tap on the
/// circle, or a drag that hardly left it): without it the stroke just vanishes and a new player
/// can't tell why nothing ran. A new copy of the template below this object per stroke, as the
/// warnings of forbidden surfaces are made.
class ShortStrokeMessages : public engine::Component {
    INK_OBJECT(ShortStrokeMessages, engine::Component)

public:
    static void Reflect(engine::FieldList<ShortStrokeMessages>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnDropDraw();

    engine::Ref<Message> _message;
    GameFactory _factory;
};

}  // namespace UI::Scenes::Main
