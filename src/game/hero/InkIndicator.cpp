#include "game/hero/InkIndicator.h"

#include "game/foundation/VectorExtension.h"
#include "game/hero/InkRecovery.h"
#include "game/humanoids/InkContainer.h"
#include "game/level/CharacterContainer.h"
#include "game/level/UserGameData.h"
#include "game/path/PointsContainer.h"

void InkIndicator::Reflect(engine::FieldList<InkIndicator>& f) {
    f.Add("_gameData", &InkIndicator::_gameData, engine::Required)
        .Add("_inkrecovery", &InkIndicator::_inkrecovery)
        .Add("_pointContainer", &InkIndicator::_pointContainer)
        .Add("_inkContainer", &InkIndicator::_inkContainer);
}

void InkIndicator::OnFirstFrame() {
    SetFilling(1.0f);
}

void InkIndicator::OnActivated() {
    SetContainers();
    SubscriptionEvents();
    if (!_inkContainer) return;
    _startInk = _inkContainer->Ink();
    SetFilling(Share(_inkContainer->Ink()));
}

void InkIndicator::OnDeactivated() {
    UnsubscriptionEvents();
}

void InkIndicator::SetContainers() {
    // The gauge is part of the main scene and the hero is spawned later, so by default it finds the
    // hero when the drawing window opens. A window opened while the level is still loading finds
    // none and follows the hero from its next opening on.
    const CharacterPrefab* hero = CharacterContainer::Instance()->Character();
    if (!hero) return;
    if (!_pointContainer) _pointContainer = hero->PointContainer();
    if (!_inkContainer) _inkContainer = hero->Body()->InkContainer();
}

void InkIndicator::SubscriptionEvents() {
    if (!_pointContainer || !_inkContainer) return;
    _pointContainer->AddingPoint.Subscribe(this, &InkIndicator::OnAddingPoint);
    _pointContainer->ClearContainer.Subscribe(this, &InkIndicator::OnClearContainer);
    _inkContainer->ChangeValueInk.Subscribe(this, &InkIndicator::ChangeValueInk);
    _inkrecovery->Recovery.Subscribe(this, &InkIndicator::OnResovery);
}

void InkIndicator::UnsubscriptionEvents() {
    // The hero may be gone (the main scene is unloaded) or not yet there; unsubscribing a handler
    // that never subscribed removes nothing.
    if (PointsContainer* points = _pointContainer.Get()) {
        points->AddingPoint.Unsubscribe(this, &InkIndicator::OnAddingPoint);
        points->ClearContainer.Unsubscribe(this, &InkIndicator::OnClearContainer);
    }
    if (InkContainer* ink = _inkContainer.Get())
        ink->ChangeValueInk.Unsubscribe(this, &InkIndicator::ChangeValueInk);
    if (InkRecovery* recovery = _inkrecovery.Get())
        recovery->Recovery.Unsubscribe(this, &InkIndicator::OnResovery);
}

float InkIndicator::Share(float ink) const {
    return ink / _gameData->GetLastLevel()->Ink();
}

void InkIndicator::OnAddingPoint(const glm::vec3& point) {
    // Each point pays for the segment that reaches it; the first one of a path costs nothing. The
    // ink may go below 0 by that one segment, which empties the gauge and so ends the drawing.
    const std::vector<glm::vec3>& points = _pointContainer->Points();
    const float segment =
        points.size() >= 2 ? VectorExtension::Distance(points[points.size() - 2], point) : 0.0f;
    _writing = true;
    _inkContainer->SetInk(_inkContainer->Ink() - segment);
    _writing = false;
}

void InkIndicator::OnClearContainer() {
    _writing = true;
    _inkContainer->SetInk(_startInk);
    _writing = false;
}

void InkIndicator::ChangeValueInk(float ink) {
    SetFilling(Share(ink));
    // Ink that comes from elsewhere (a bonus taken on a run so short that this gauge never stopped
    // listening) is the hero's to keep: the clear at that run's end must not take it back.
    if (!_writing) _startInk = ink;
}

void InkIndicator::OnResovery() {
    SetFilling(Share(_inkContainer->Ink()));
    // A path thrown away later gives back only what it cost since this step; the rest flows back at
    // the recovery rate.
    _startInk = _inkContainer->Ink();
}

INK_REGISTER(InkIndicator)
