/*
 * Fits the arena's box into the free part of the screen by three means: a wider lens on narrow
 * screens, a longer camera offset and a lens shift. The box's corners are projected and their
 * extent is compared with the free area; Scale searches for the least lengthening that fits, and
 * NarrowestFitting repeats that search for different lenses. LensShift reads the camera's present
 * matrices, so it suits a camera already placed. Nothing is stored between calls, and without a
 * box the scale is 1 and the shift zero.
 */
#include "game/camera/ArenaFraming.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec4.hpp>

#include "game/foundation/CameraPoint.h"
#include "game/level/Arena.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace {

constexpr float kTablet = 4.0f / 3.0f;

// The three bits of the index choose max or min for x, y and z: corner 5 (binary 101) takes max x,
// min y, max z.
std::array<glm::vec3, 8> Corners(const engine::Bounds& box) {
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[static_cast<size_t>(i)] = {(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                                           (i & 4) ? box.max.z : box.min.z};
    return corners;
}

/// The corners' extent on screen, in half screen sizes, through `viewProjection`; nothing when one
/// of them is behind the camera.
struct Extent {
    // The limits start inside out, so the first corner sets both.
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
};
std::optional<Extent> OnScreen(const engine::Bounds& box, const glm::mat4& viewProjection) {
    Extent extent;
    for (const glm::vec3& corner : Corners(box)) {
        const glm::vec4 clip = viewProjection * glm::vec4(corner, 1.0f);
        // Dividing by a w near zero or below would give meaningless positions. Written as a
        // negated test, it also turns away NaN.
        if (!(clip.w > 1e-4f)) return std::nullopt;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        extent.min = glm::min(extent.min, ndc);
        extent.max = glm::max(extent.max, ndc);
    }
    return extent;
}

// Compares sizes, not positions, since the lens shift can centre the arena later. The width
// allowed is 1.88; with a top of 0.74 the height allowed is 1.68.
bool Fits(const Extent& extent, float top) {
    return extent.max.x - extent.min.x <= ArenaFraming::Right - ArenaFraming::Left &&
           extent.max.y - extent.min.y <= top - ArenaFraming::Bottom;
}

}  // namespace

float ArenaFraming::Top(const engine::Camera& camera) {
    // The band keeps its height in points, so the shorter the screen the more of it the band takes.
    const float wide =
        std::clamp((camera.Aspect() - kTablet) / (CameraPoint::ReferenceAspect - kTablet), 0.0f, 1.0f);
    // Halfway between the two aspects `wide` is 0.5 and the top 0.74.
    return UprightTop + (LandscapeTop - UprightTop) * wide;
}

glm::vec3 ArenaFraming::Followed(const engine::Camera& camera, const glm::vec3& point) {
    const auto box = Box();
    if (!(camera.Aspect() > 0.0f) || !box) return point;
    glm::vec3 followed = point;
    // Only x moves: walls at -10 and 30 give 10, while height and depth stay the hero's.
    followed.x = (box->min.x + box->max.x) * 0.5f;
    return followed;
}

std::optional<engine::Bounds> ArenaFraming::Box() {
    Environment::Level::Arena* arena = Environment::Level::Arena::Find();
    return arena ? arena->Box() : std::nullopt;
}

float ArenaFraming::FieldOfView(const engine::Camera& camera, float sceneDegrees) {
    const float aspect = camera.Aspect();
    if (!(aspect > 0.0f)) return sceneDegrees;
    // Screens as wide as 16:9 show far more than the least across already; only narrow ones widen.
    const float across = 2.0f * glm::degrees(std::atan(std::tan(glm::radians(LeastAcross) * 0.5f) / aspect));
    // At aspect 1 the 62 degrees across are also 62 upright; at 0.5 they need about 100.5 and are
    // cut to 100. The inner max keeps the bounds in order for a scene angle above 100, which is
    // then kept.
    return std::clamp(across, sceneDegrees, std::max(sceneDegrees, MostUpright));
}

float ArenaFraming::DistanceScale(const engine::Camera& camera, const glm::vec3& point,
                                  const glm::vec3& offset) {
    // The answer is dropped: when nothing fits, the caller still gets the farthest scale allowed.
    bool fits = false;
    return Scale(camera, camera.FieldOfView(), point, offset, fits);
}

float ArenaFraming::Scale(const engine::Camera& camera, float degrees, const glm::vec3& point,
                          const glm::vec3& offset, bool& fitted) {
    fitted = false;
    const auto box = Box();
    // A near-zero offset gives no direction to look in or back away along.
    if (!(camera.Aspect() > 0.0f) || !box || glm::length(offset) <= 1e-4f) return 1.0f;
    const float top = Top(camera);
    // The camera's goal at scale k: at point + offset * k, looking at the point. Only the arena's
    // extent on screen is compared, which no lens shift changes.
    const glm::mat4 projection = glm::perspective(glm::radians(degrees), camera.Aspect(),
                                                  camera.NearClipPlane(), camera.FarClipPlane()) *
                                 glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // The view puts the point ahead on +z; the flip in `projection` turns that into the -z
    // glm::perspective looks along.
    const auto extentAt = [&](float k) {
        const glm::vec3 eye = point + offset * k;
        const glm::quat rotation = engine::Transform::LookRotation(point - eye);
        glm::mat4 view = glm::mat4_cast(glm::inverse(rotation)) * glm::translate(glm::mat4(1.0f), -eye);
        return OnScreen(*box, projection * view);
    };
    // Backing away shrinks the arena on screen and takes the camera away from the floor's far
    // corners: the least scale that fits the arena, but no farther than the drawing ray reaches.
    const auto reaches = [&](float k) {
        const glm::vec3 eye = point + offset * k;
        for (const glm::vec3& corner : Corners(*box))
            if (glm::distance(eye, glm::vec3(corner.x, box->min.y, corner.z)) > FloorReach) return false;
        return true;
    };
    const auto fits = [&](float k) {
        const auto extent = extentAt(k);
        return extent && Fits(*extent, top);
    };
    // Expects `good` to hold at `high` and, once true, to stay true as k grows. It returns the end
    // known to be good; twelve halvings of the span from 1 to 4 leave an error below 0.001.
    const auto least = [](float low, float high, auto&& good) {
        for (int step = 0; step < 12; ++step) {
            const float mid = (low + high) * 0.5f;
            (good(mid) ? high : low) = mid;
        }
        return high;
    };
    float most = MostScale;
    // The test is turned round because `least` looks for where something becomes true, here the
    // floor passing out of reach. If it is out of reach at scale 1 already, no lengthening is
    // allowed.
    if (!reaches(most)) most = reaches(1.0f) ? least(1.0f, most, [&](float k) { return !reaches(k); }) : 1.0f;
    if (fits(1.0f)) {
        fitted = true;
        return 1.0f;
    }
    // The search needs an upper end that fits. If even `most` does not, it is used as it is and
    // `fitted` reports the failure.
    fitted = fits(most);
    return fitted ? least(1.0f, most, fits) : most;
}

float ArenaFraming::NarrowestFitting(const engine::Camera& camera, const CameraPoint& point, float narrowest,
                                     float widest) {
    glm::vec3 at{0.0f}, offset{0.0f};
    Goal(camera, point, at, offset);
    const auto fitsThrough = [&](float degrees) {
        bool fits = false;
        Scale(camera, degrees, at, offset, fits);
        return fits;
    };
    // The halving below needs a range whose wide end fits; otherwise there is nothing to narrow
    // down.
    if (!(narrowest < widest) || !fitsThrough(widest)) return widest;
    if (fitsThrough(narrowest)) return narrowest;
    float low = narrowest, high = widest;
    for (int step = 0; step < 12; ++step) {
        // From 20 to 60 the first try is 40: if it fits, the search goes on in 20 to 40, if not,
        // in 40 to 60. `high` stays a lens that fits.
        const float mid = (low + high) * 0.5f;
        (fitsThrough(mid) ? high : low) = mid;
    }
    return high;
}

glm::vec2 ArenaFraming::LensShift(const engine::Camera& camera, const glm::vec3& point) {
    const auto box = Box();
    if (!(camera.Aspect() > 0.0f) || !box) return glm::vec2(0.0f);
    const float top = Top(camera);
    const glm::vec2 current = camera.LensShift();
    const auto extent = OnScreen(*box, camera.ProjectionMatrix() * camera.ViewMatrix());
    const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(point, 1.0f);
    if (!extent || !(clip.w > 1e-4f)) return glm::vec2(0.0f);
    // Positions as they would be unshifted.
    const glm::vec2 low = extent->min - current, high = extent->max - current;
    const glm::vec2 at = glm::vec2(clip) / clip.w - current;
    // With a top of 0.70 the free area's middle is at -0.12, so an arena from -0.5 to 0.3, centred
    // on -0.1, is shifted by -0.02.
    glm::vec2 shift = glm::vec2((Left + Right) * 0.5f, (Bottom + top) * 0.5f) - (low + high) * 0.5f;
    // However big the arena, the hero stays inside the free area.
    shift.x = std::clamp(shift.x, Left - at.x, std::max(Left - at.x, Right - at.x));
    // For a hero at 0.5 and a top of 0.70 the shift may run from -1.44 to 0.2.
    shift.y = std::clamp(shift.y, Bottom - at.y, std::max(Bottom - at.y, top - at.y));
    return shift;
}

void ArenaFraming::Goal(const engine::Camera& camera, const CameraPoint& point, glm::vec3& at,
                        glm::vec3& offset) {
    const bool local = point.TypeView() == CameraPoint::View::Local;
    // A Local view's offset turns with the point's transform, so it is converted to a world
    // vector; other views' offsets are used as world axes already.
    offset =
        local ? point.GetTransform().TransformPoint(point.Offset()) - point.WorldPosition() : point.Offset();
    // A Local view keeps its own position; only the others are centred on the arena.
    at = local ? point.WorldPosition() : Followed(camera, point.WorldPosition());
}

glm::vec3 ArenaFraming::OffsetSeenBy(const engine::Camera& camera, const CameraPoint& point) {
    glm::vec3 at{0.0f}, world{0.0f};
    Goal(camera, point, at, world);
    // The factor is found with the world offset but applied to the point's own, so the result
    // stays in the axes Offset() uses.
    return point.Offset() * DistanceScale(camera, at, world);
}
