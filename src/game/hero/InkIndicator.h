#pragma once

#include <glm/vec3.hpp>

#include "game/ui/UIIndicator.h"
#include "platform/core/Ref.h"

class InkContainer;
class InkRecovery;
class PointsContainer;
class UserGameData;

/// The drawing window's ink gauge. It also charges the hero for every drawn segment and gives the
/// ink back when a path is thrown away, which is why it lives on the drawing window: hidden during a
/// run, it leaves the ink alone when the run's path is cleared.
class InkIndicator : public UIIndicator {
    INK_OBJECT(InkIndicator, UIIndicator)

public:
    static void Reflect(engine::FieldList<InkIndicator>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;

private:
    void SetContainers();
    void SubscriptionEvents();
    void UnsubscriptionEvents();
    /// Ink ÷ the level's ink.
    float Share(float ink) const;

    void OnAddingPoint(const glm::vec3& point);
    void OnClearContainer();
    void ChangeValueInk(float ink);
    void OnResovery();

    engine::Ref<UserGameData> _gameData;
    engine::Ref<InkRecovery> _inkrecovery;
    engine::Ref<PointsContainer> _pointContainer;
    engine::Ref<InkContainer> _inkContainer;
    float _startInk = 0.0f;
    // True while the gauge itself charges or refunds the ink, whose changes are not a new start.
    bool _writing = false;
};
