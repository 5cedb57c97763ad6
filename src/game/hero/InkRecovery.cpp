#include "game/hero/InkRecovery.h"

#include <algorithm>

#include "game/foundation/PhysicalEnvironment.h"
#include "game/humanoids/InkContainer.h"
#include "game/level/CharacterContainer.h"
#include "game/level/UserGameData.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Time.h"

void InkRecovery::Reflect(engine::FieldList<InkRecovery>& f) {
    f.Add("_gameData", &InkRecovery::_gameData, engine::Required)
        .Add("_screen", &InkRecovery::_screen)
        .Add("_speedRecovery", &InkRecovery::_speedRecovery);
}

void InkRecovery::OnCreated() {
    Container();
    _startInk = _gameData->GetLastLevel()->Ink();
}

InkContainer* InkRecovery::Container() {
    // The player first sees the drawing window once the hero is there, but the window can be opened
    // earlier (the level is still loading); recovery then starts with the hero.
    if (!_container)
        if (const CharacterPrefab* hero = CharacterContainer::Instance()->Character())
            _container = hero->Body()->InkContainer();
    return _container.Get();
}

void InkRecovery::OnActivated() {
    _isFilling = true;
}

void InkRecovery::OnFirstFrame() {
    _screen->CloseWindow.Subscribe(this, &InkRecovery::OnCloseWindow);
    _screen->OpenWindow.Subscribe(this, &InkRecovery::OnOpenWindow);
}

void InkRecovery::OnDestroyed() {
    if (DrawingScreen* screen = _screen.Get()) {
        screen->CloseWindow.Unsubscribe(this, &InkRecovery::OnCloseWindow);
        screen->OpenWindow.Unsubscribe(this, &InkRecovery::OnOpenWindow);
    }
}

void InkRecovery::OnCloseWindow() {
    _isFilling = false;
}

void InkRecovery::OnOpenWindow() {
    // A run shorter than the window's fade reopens the window before it was ever hidden, so this
    // component is never deactivated and activated again; without this the ink would stop flowing
    // back until some later run happened to be long enough.
    _isFilling = true;
}

void InkRecovery::OnPhysicsStep() {
    if (!_isFilling || !Container()) return;
    IncreaseInk();
    Recovery.Raise();
}

void InkRecovery::IncreaseInk() {
    // Ink comes back at the real world's pace, so the slowed world of a drawing gesture refills it
    // slowly too.
    const float gained =
        _speedRecovery * engine::Time::FixedDeltaTime() * PhysicalEnvironment::PrimaryFlow().TimeScale;
    // An overspent stroke leaves the ink below 0; recovery starts again from 0 rather than first
    // paying that debt off, so the gauge moves at the very next step.
    _container->SetInk(std::clamp(std::max(_container->Ink(), 0.0f) + gained, 0.0f, _startInk));
}

INK_REGISTER(InkRecovery)
