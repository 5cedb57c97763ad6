#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Bounds.h"

class CameraPoint;

namespace engine {
class Camera;
}

/// How a camera shows the level's arena on every shape of screen: the view the scene data gives,
/// from the same side, moved back along its offset until the arena's walls fit between the screen's
/// sides and below the interface's top band, and the picture shifted, never turned, so the arena
/// sits in the middle of the free area. On a screen narrower than 16:9 (a phone held upright, a
/// tablet) the field of view widens too. Each piece changes smoothly with the screen's shape, so
/// resizing a window never makes the picture jump.
class ArenaFraming {
public:
    ArenaFraming() = delete;

    /// How much longer `offset` (world axes, from the followed point `point` to where the camera is
    /// to sit, looking at the point) is made; 1 when nothing needs fitting.
    static float DistanceScale(const engine::Camera& camera, const glm::vec3& point, const glm::vec3& offset);
    /// The narrowest vertical field of view between `narrowest` and `widest` degrees through which
    /// `camera` following `point` still shows the whole arena within the drawing ray's reach;
    /// `widest` when none narrower does. A longer lens seen from farther back shows the arena as
    /// large, and the camera's lag behind a moving point turns the picture less.
    static float NarrowestFitting(const engine::Camera& camera, const CameraPoint& point, float narrowest,
                                  float widest);
    /// The offset `camera` is placed at from `point`: its Offset(), lengthened until the arena fits.
    /// Here rather than on the point, which lives below the camera code with the other markers.
    static glm::vec3 OffsetSeenBy(const engine::Camera& camera, const CameraPoint& point);
    /// The vertical field of view `camera` is given in place of the scene data's `sceneDegrees`:
    /// wider on a narrow screen, so that less of the fit has to come from backing away (the drawing
    /// ray reaches only so far), up to a phone's usual wide angle.
    static float FieldOfView(const engine::Camera& camera, float sceneDegrees);
    /// Where a camera following `point` in world axes sits across from and looks at: over the
    /// arena's middle from side to side. A camera over the hero near a side wall of a big arena saw
    /// the arena from that side, and centring the picture by a lens shift made it look drawn at a
    /// slant; from over its middle it reads straight. The whole width of every arena shows on every
    /// shape but the tallest phones' for the widest arena, where the lens shift keeps the hero in
    /// the free area as it always did.
    static glm::vec3 Followed(const engine::Camera& camera, const glm::vec3& point);
    /// The lens shift that centres the arena in the screen's free area as `camera` sees it now,
    /// keeping `point` (the hero) inside the screen.
    static glm::vec2 LensShift(const engine::Camera& camera, const glm::vec3& point);

    /// The free area in half screen sizes from the centre: the interface's top band is left out.
    static constexpr float Left = -0.94f, Right = 0.94f, Bottom = -0.94f;
    /// The free area's top on screens as narrow as 4:3 or narrower, and on screens of 16:9 or wider,
    /// where the band, as tall in points, takes more of the screen's height; in between it slides.
    static constexpr float UprightTop = 0.78f, LandscapeTop = 0.70f;
    /// The free area's top on `camera`'s screen.
    static float Top(const engine::Camera& camera);
    /// The most the offset is lengthened; a big arena beyond it is followed rather than shrunk.
    static constexpr float MostScale = 4.0f;
    /// How far from the camera the arena's floor may reach: the drawing ray goes 50 units, and every
    /// corner of the floor must stay within it to be drawn on.
    static constexpr float FloorReach = 48.0f;
    /// The narrowest horizontal view and the widest vertical one a narrow screen is given, degrees.
    static constexpr float LeastAcross = 62.0f;
    static constexpr float MostUpright = 100.0f;

    static std::optional<engine::Bounds> Box();

private:
    /// DistanceScale through a lens of `degrees`; `fits` says whether the arena fits at that scale.
    static float Scale(const engine::Camera& camera, float degrees, const glm::vec3& point,
                       const glm::vec3& offset, bool& fits);
    /// The followed position and the world offset DistanceScale lengthens for `point`.
    static void Goal(const engine::Camera& camera, const CameraPoint& point, glm::vec3& at,
                     glm::vec3& offset);
};
