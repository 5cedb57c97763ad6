#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/foundation/IOutputTheSound.h"
#include "game/path/PathInterpolationCastom.h"
#include "game/ui/UIWindow.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

/// The arrow at the edge of the play area that points at the nearest enemy out of view. It slides
/// along a track inset from its frame's edges to the spot that matches the direction (left edge for
/// left, top edge for up and so on), turns to face it, and asks for its sound each time it has
/// faded in.
///
/// The world's x becomes the screen's horizontal and the world's z its vertical, as the camera
/// looks north over the level. The body is turned with its forward axis along the direction, so
/// its icon child lies turned a quarter round its vertical axis to face the screen again.
class NavigationArrow : public UIWindow, public IOutputTheSound {
    INK_OBJECT(NavigationArrow, UIWindow)

public:
    /// How fast the arrow closes on its spot, per second.
    static constexpr float _speedMovement = 5.0f;

    static void Reflect(engine::FieldList<NavigationArrow>& f);

    /// Slides towards the spot for `direction` (a world direction; only x and z count), then
    /// turns to it. The slide reads the turn of the previous frame, so it follows one frame late.
    void Move(const glm::vec3& direction);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    void Rotation(const glm::vec3& direction);
    void Movement(const glm::vec3& direction);
    void PlaySound();
    /// The track: from the middle of the left edge clockwise round the frame, inset by half the
    /// icon's height, back to where it started. Built again when the frame has changed its size (a
    /// window turned or resized).
    void InitInterpolation();

    engine::Ref<engine::RectTransform> _body;
    engine::Ref<engine::RectTransform> _icon;
    std::vector<glm::vec3> _path;
    std::unique_ptr<PathInterpolationCastom> _interpolation;
    /// The frame's size the track was built for.
    glm::vec2 _trackFrame{0.0f};
    bool _listening = false;
};
