#pragma once

#include "game/foundation/GameFactory.h"
#include "game/ui/Message.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace UI::Scenes::Main {

/// Pops up a warning each time a forbidden surface throws the drawn path away: a new copy of the
/// template below this object per hit. How the copy looks and when it goes is the template's own.
class WorningMessages : public engine::Component {
    INK_OBJECT(WorningMessages, engine::Component)

public:
    static void Reflect(engine::FieldList<WorningMessages>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnResetDraw();

    engine::Ref<Message> _worning;
    GameFactory _factory;
};

}  // namespace UI::Scenes::Main
