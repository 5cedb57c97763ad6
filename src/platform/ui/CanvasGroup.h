#pragma once

#include "platform/core/Component.h"

namespace engine {

class GameObject;

/// Fades and switches a whole branch of the interface at once.
///
/// Its settings apply to its object and every object below it: the effective alpha is the product
/// of every enabled group from the canvas down; an object blocks pointers (and so can be hit) only
/// if every group above it blocks, and is interactable only if every group above it is. A disabled
/// group has no effect.
class CanvasGroup final : public Component {
    INK_OBJECT(CanvasGroup, Component)

public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// The state a branch passes down to its children.
    struct State {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool interactable = true;

        /// Adds the enabled groups of one object to the state inherited from its parent.
        void Apply(const GameObject& object);
    };
    /// The state at an object, from all groups on it and above it.
    static State StateAt(const GameObject& object);

    static void Reflect(FieldList<CanvasGroup>& f);

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
    bool _interactable = true;
};

}  // namespace engine
