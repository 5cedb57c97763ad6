#pragma once

#include <vector>

#include "game/humanoids/NPCPrefab.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class LevelContainer;

/// The number of the level's enemies still alive, shown on a label. It watches the health of every
/// living enemy and recounts from scratch at each death, so two deaths in one frame both show.
///
/// It reads the level when activated, so it belongs on a window that opens once the level exists.
class KillCounter : public engine::Component {
    INK_OBJECT(KillCounter, engine::Component)

public:
    /// The new number of living enemies.
    engine::Event<void(int)> ChangeValueInCounter;

    static void Reflect(engine::FieldList<KillCounter>& f);

    /// The number of living enemies last counted; 0 before the first count.
    int Value() const { return _value; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// The level's enemies; empty while there is no level (or it has gone with its scene).
    const std::vector<engine::Ref<NPCPrefab>>& Enemies() const;
    int GetNumberAliveNPC() const;
    void SetCounter(int value);
    void SubscriptionEvent();
    void UnsubscriptionEvent();
    void OnChangeValueHealth(float health);

    engine::Ref<engine::Text> _counter;
    engine::Ref<LevelContainer> _container;
    int _value = 0;
};
