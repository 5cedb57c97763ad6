#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class DrawingScreen;
class InkContainer;
class UserGameData;

/// Lets the hero's ink flow back while the drawing window is open, at a fixed rate of primary-flow
/// time, never above the level's ink. It sits on the drawing window's object, so hiding the window
/// stops it as well.
class InkRecovery : public engine::Component {
    INK_OBJECT(InkRecovery, engine::Component)

public:
    /// Raised after every recovery step, also when the ink was already full.
    engine::Event<void()> Recovery;

    static void Reflect(engine::FieldList<InkRecovery>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    void OnCloseWindow();
    void OnOpenWindow();
    /// The hero's ink, or none while the generator has not spawned the hero yet.
    InkContainer* Container();
    /// Adds one physics step's worth of ink, never above the level's ink.
    void IncreaseInk();

    engine::Ref<UserGameData> _gameData;
    engine::Ref<DrawingScreen> _screen;
    float _speedRecovery = 10.0f;
    bool _isFilling = false;
    float _startInk = 0.0f;
    engine::Ref<InkContainer> _container;
};
