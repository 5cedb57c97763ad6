#pragma once

#include <glm/vec3.hpp>

#include "game/ui/UITouchArea.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"

/// Ends the on-screen hint that shows where to start drawing, once a finger goes down there.
class TouchRange : public engine::Component {
    INK_OBJECT(TouchRange, engine::Component)

public:
    static void Reflect(engine::FieldList<TouchRange>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTouchDown(const glm::vec3& touch);

    engine::Ref<UITouchArea> _range;
    engine::Ref<engine::Animator> _animator;
};
