#include "game/autoplay/Autoplayer.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include <glm/geometric.hpp>

#include "game/humanoids/Body.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/HealthContainer.h"
#include "game/humanoids/InkContainer.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/LevelContainer.h"
#include "game/level/LevelPrefab.h"
#include "game/level/NPCContainer.h"
#include "game/path/PointsContainer.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/ScreensInMainScene.h"
#include "game/ui/UITouchArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

// The centre of an interface element on screen, where a finger would tap it.
bool ScreenCenter(const engine::Component* element, glm::vec2& center) {
    const auto* rect = element ? element->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    center = rect->ScreenRect().Center();
    return true;
}

}  // namespace

bool Autoplayer::Ready(const UIWindow* window) {
    if (!window || !window->GetGameObject().ActiveInHierarchy()) return false;
    const auto* group = window->GetGameObject().GetComponent<engine::CanvasGroup>();
    // A player waits for the screen to finish fading in before touching it.
    return group && group->BlocksRaycasts() && group->Alpha() >= 1.0f;
}

void Autoplayer::Push(engine::PointerEvent::Kind kind, glm::vec2 position) {
    engine::Input::PushPointer({0, kind, position});
}

void Autoplayer::Frame() {
    const ScreensInMainScene* screens = ScreensInMainScene::Instance();
    switch (_phase) {
    case Phase::WaitingForMenu:
        // A player looks at the menu for a moment before tapping Play.
        _wait = screens && Ready(screens->MenuScreen()) && LevelReady() ? _wait + 1 : 0;
        if (_wait >= ReactionFrames) PressPlay();
        break;
    case Phase::ReleasingPlay:
        Push(engine::PointerEvent::Up, _pressed);
        _phase = Phase::WaitingForDrawing;
        break;
    case Phase::WaitingForDrawing:
        if (screens && Ready(screens->DrawingScreen()) && PlanStroke()) {
            Push(engine::PointerEvent::Down, _strokeStart);
            _phase = Phase::Drawing;
        } else if (screens && Ready(screens->MenuScreen())) {
            // The click went astray, or a reloaded level shows its menu again.
            _phase = Phase::WaitingForMenu;
            _wait = 0;
        }
        break;
    case Phase::Drawing: {
        glm::vec2 screen{0.0f};
        // The finger goes only where the floor can be seen: a point hidden behind a wall or a
        // block ends the stroke at the last point it reached.
        const bool visible = OnScreen(_stroke[_next], screen);
        const bool last = !visible || _next + 1 == _stroke.size();
        if (visible) _reached = screen;
        Push(last ? engine::PointerEvent::Up : engine::PointerEvent::Move, _reached);
        if (visible) ++_next;
        if (last) {
            std::printf("autoplay: attempt %d: drew %zu of %zu points from (%.1f, %.1f) towards the enemy at "
                        "(%.1f, %.1f), ink %.1f\n",
                        _attempt, _next, _stroke.size(), static_cast<double>(_from.x),
                        static_cast<double>(_from.z), static_cast<double>(_goal.x),
                        static_cast<double>(_goal.z), static_cast<double>(_ink));
            _phase = Phase::Settling;
            _wait = SettleFrames;
        }
        break;
    }
    case Phase::Settling:
        if (--_wait <= 0) _phase = Phase::WaitingForDrawing;
        break;
    }
}

void Autoplayer::PressPlay() {
    const ButtonPlay* button = engine::SceneManager::FindFirstObjectByType<ButtonPlay>();
    if (!ScreenCenter(button, _pressed)) return;
    Push(engine::PointerEvent::Down, _pressed);
    std::printf("autoplay: frame %ld: pressing Play at (%.0f, %.0f)\n",
                static_cast<long>(engine::Time::FrameCount()), static_cast<double>(_pressed.x),
                static_cast<double>(_pressed.y));
    _phase = Phase::ReleasingPlay;
}

bool Autoplayer::OnScreen(const glm::vec3& point, glm::vec2& screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const glm::vec3 projected = camera->WorldToScreenPoint(point);
    if (projected.z <= 0.0f) return false;
    screen = {projected.x, projected.y};
    // The same ray the drawing casts (the "Ray" layer's index is its mask): it must meet the floor
    // where the point is, not something in front of it.
    const engine::Ray ray = camera->ScreenPointToRay(projected);
    const auto mask = static_cast<std::uint32_t>(engine::World::Current().Settings().NameToLayer("Ray"));
    engine::RaycastHit hit;
    return engine::Physics::Raycast(ray.origin, ray.direction, camera->FarClipPlane(), hit, mask) &&
           glm::distance(hit.point, point) <= VisibleSlack;
}

bool Autoplayer::LevelReady() {
    // The menu shows before the level's scene has loaded; a player waits for the level to appear.
    return CharacterContainer::Instance() && CharacterContainer::Instance()->Character();
}

bool Autoplayer::PlanStroke() {
    const CharacterContainer* heroes = CharacterContainer::Instance();
    const CharacterPrefab* hero = heroes ? heroes->Character() : nullptr;
    const LevelContainer* levels = LevelContainer::Instance();
    const LevelPrefab* level = levels ? levels->Level() : nullptr;
    const ScreensInMainScene* screens = ScreensInMainScene::Instance();
    glm::vec2 start{0.0f};
    if (!hero || !hero->Body() || !hero->Body()->InkContainer() || !level || !level->NPCContainer() ||
        !ScreenCenter(screens->DrawingScreen()->InputRange(), start))
        return false;
    // The hero is still running its last path.
    if (hero->PointContainer() && !hero->PointContainer()->Points().empty()) return false;

    const glm::vec3 from = hero->Body()->GetTransform().Position();
    const NPCPrefab* target = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const engine::Ref<NPCPrefab>& npc : level->NPCContainer()->NPC()) {
        if (!npc || !npc->Body() || npc->Body()->HealthContainer()->Health() <= 0.0f) continue;
        const float d = glm::distance(from, npc->Body()->GetTransform().Position());
        if (d < nearest) {
            nearest = d;
            target = npc.Get();
        }
    }
    if (!target) return false;
    const glm::vec3 goal = target->Body()->GetTransform().Position();
    if (nearest <= ReachDistance) {
        if (!_atEnemy)
            std::printf("autoplay: frame %ld: the hero stands at the enemy at (%.1f, %.1f); waiting\n",
                        static_cast<long>(engine::Time::FrameCount()), static_cast<double>(goal.x),
                        static_cast<double>(goal.z));
        _atEnemy = true;
        return false;
    }
    _atEnemy = false;
    Route(from, goal, _route);

    // Points every PointSpacing along the route, as long as the ink lasts. Drawing starts at the
    // hero's own position, so the first point's distance from it is paid for too.
    const float ink = hero->Body()->InkContainer()->Ink() - InkReserve;
    _stroke.clear();
    float spent = 0.0f;
    glm::vec3 previous = from;
    for (size_t i = 1; i < _route.size() && spent < ink; ++i) {
        const glm::vec3 a = _route[i - 1];
        const glm::vec3 b = _route[i];
        const float length = glm::distance(a, b);
        for (float along = PointSpacing; spent < ink; along += PointSpacing) {
            const glm::vec3 p = along >= length ? b : a + (b - a) * (along / length);
            const float step = glm::distance(previous, p);
            if (spent + step > ink) break;
            spent += step;
            _stroke.push_back(p);
            previous = p;
            if (along >= length) break;
        }
    }
    if (_stroke.size() < 2) return false;
    _strokeStart = start;
    _reached = start;
    _next = 0;
    _from = from;
    _goal = goal;
    _ink = ink + InkReserve;
    ++_attempt;
    return true;
}

void Autoplayer::Route(const glm::vec3& from, const glm::vec3& target, std::vector<glm::vec3>& route) {
    auto& navigation = engine::World::Current().GetSystem<engine::NavMeshSystem>();
    if (navigation.FindPath(from, target, route) && route.size() >= 2) return;
    // Without a walkable way the bot still tries what a player would: the straight line.
    route.assign({from, target});
}
