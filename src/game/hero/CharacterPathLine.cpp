/*
 * Draws the path by moving one trail object through the points that the container announces. The
 * trail reference doubles as the drawing state: null means that the next point begins a new line,
 * and a clear sets it back to null.
 */
#include "game/hero/CharacterPathLine.h"

#include <limits>

#include "game/humanoids/Body.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Cloner.h"

void CharacterPathLine::OnActivated() {
    _container->AddingPoint.Subscribe(this, &CharacterPathLine::OnAddingPoint);
    _container->ClearContainer.Subscribe(this, &CharacterPathLine::OnClearContainer);
}

void CharacterPathLine::OnDeactivated() {
    // The container may already be destroyed when this component is switched off, so it is looked
    // up again before unsubscribing.
    if (PointsContainer* container = _container.Get()) {
        container->AddingPoint.Unsubscribe(this, &CharacterPathLine::OnAddingPoint);
        container->ClearContainer.Unsubscribe(this, &CharacterPathLine::OnClearContainer);
    }
}

void CharacterPathLine::OnAddingPoint(const glm::vec3& point) {
    Draw(point);
}

void CharacterPathLine::Draw(const glm::vec3& point) {
    if (!_trail) {
        _trail = GenerateTrail();
        engine::TrailRenderer& line = *_trail->TrailLine();
        // Adds the hero's position as a vertex before the head moves below, so the line starts at
        // the body and not at the first drawn point.
        line.AddPosition(_character->Body()->GetTransform().Position());
        // A drawn line stays whole until its path is cleared.
        line.SetTime(std::numeric_limits<float>::max());
    }
    // The offset lifts only the head: with an offset of (0, 0.1, 0), the point (2, 0, 5) puts it
    // at (2, 0.1, 5).
    _trail->GetTransform().SetPosition(point + _offset);
}

Trail* CharacterPathLine::GenerateTrail() const {
    // No parent: the line lies on the ground and must not follow the running hero.
    const engine::Transform& body = _character->Body()->GetTransform();
    return engine::Instantiate(*_trailPrefab, body.Position(), body.Rotation(), nullptr);
}

void CharacterPathLine::OnClearContainer() {
    if (!_trail) return;
    _trail->Destroy();
    // Forgotten at once, so the next point spawns a new trail whatever the old one still does.
    _trail = nullptr;
}

INK_REGISTER(CharacterPathLine)

void CharacterPathLine::Reflect(engine::FieldList<CharacterPathLine>& f) {
    f.Add("_character", &CharacterPathLine::_character, engine::Required)
        .Add("_container", &CharacterPathLine::_container)
        .Add("_trailPrefab", &CharacterPathLine::_trailPrefab, engine::Required)
        .Add("_offset", &CharacterPathLine::_offset);
}
