#pragma once

#include <glm/vec3.hpp>

#include "game/humanoids/CharacterPrefab.h"
#include "game/path/PointsContainer.h"
#include "game/path/Trail.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Shows the hero's path on the ground while it is drawn. The first point after a clear starts a new
/// line at the hero's feet; every point moves the line's head there, lifted by an offset; a clear
/// hands the line over to its closing and forgets it, so the next line can start at once beside it.
class CharacterPathLine : public engine::Component {
    INK_OBJECT(CharacterPathLine, engine::Component)

public:
    static void Reflect(engine::FieldList<CharacterPathLine>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnAddingPoint(const glm::vec3& point);
    void OnClearContainer();
    void Draw(const glm::vec3& point);
    Trail* GenerateTrail() const;

    engine::Ref<CharacterPrefab> _character;
    engine::Ref<PointsContainer> _container;
    engine::Ref<Trail> _trailPrefab;
    glm::vec3 _offset{0.0f};
    engine::Ref<Trail> _trail;
};
