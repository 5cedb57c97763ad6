#include "game/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include <glm/geometric.hpp>

#include "game/combat/AttackLogic.h"
#include "game/combat/Crossbow.h"
#include "game/foundation/AssetProvider.h"
#include "game/foundation/ListExtension.h"
#include "game/humanoids/Body.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/HealthContainer.h"
#include "game/humanoids/InkContainer.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/IPlaceDrawing.h"
#include "game/level/Level.h"
#include "game/level/LevelContainer.h"
#include "game/level/LevelPrefab.h"
#include "game/level/NPCContainer.h"
#include "game/level/UserGameData.h"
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
#include "platform/physics/Collider.h"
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
        // The finger goes only where the floor can be seen: it passes over a point or two hidden
        // behind a corner, and a longer hidden stretch (the far side of a block) ends the stroke
        // at the last point it reached.
        const bool visible = OnScreen(_stroke[_next], screen);
        _hidden = visible ? 0 : _hidden + 1;
        if (visible) _reached = screen;
        ++_next;
        const bool last = _hidden >= HiddenRun || _next == _stroke.size();
        if (visible || last) Push(last ? engine::PointerEvent::Up : engine::PointerEvent::Move, _reached);
        if (last) {
            std::printf(
                "autoplay: attempt %d: frame %ld: drew %zu of %zu points from (%.1f, %.1f) towards (%.1f, "
                "%.1f), ink %.1f, health %.1f\n",
                _attempt, static_cast<long>(engine::Time::FrameCount()), _next - static_cast<size_t>(_hidden),
                _stroke.size(), static_cast<double>(_from.x), static_cast<double>(_from.z),
                static_cast<double>(_goal.x), static_cast<double>(_goal.z), static_cast<double>(_ink),
                static_cast<double>(_health));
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
    if (!engine::Physics::Raycast(ray.origin, ray.direction, camera->FarClipPlane(), hit, mask) ||
        glm::distance(hit.point, point) > VisibleSlack)
        return false;
    // Near a wall's foot the ray may meet the wall within the slack: that touch would wipe the path.
    const engine::Collider* collider = hit.collider.Get();
    return collider && collider->GetGameObject().GetComponent<Environment::Level::IPlaceDrawing>();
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
    // A stroke that left the hero where it stood met only hidden floor or a wall: step aside to
    // floor the camera sees before going for the enemy again.
    _fruitless = _attempt > 0 && glm::distance(from, _from) < 0.3f ? _fruitless + 1 : 0;
    // The living enemies, nearest first; but a crossbow that has the hero in range shoots again and
    // again while the hero goes for others, so those come first, the nearest of them first.
    _enemies.clear();
    _crossbows.clear();
    _tough.clear();
    size_t aiming = 0;
    for (const engine::Ref<NPCPrefab>& npc : level->NPCContainer()->NPC())
        if (npc && npc->Body() && npc->Body()->HealthContainer()->Health() > 0.0f) {
            const glm::vec3 at = npc->Body()->GetTransform().Position();
            const bool crossbow = npc->GetGameObject().GetComponentInChildren<Crossbow>() != nullptr;
            if (crossbow) _crossbows.push_back(at);
            if (npc->Body()->HealthContainer()->Health() > AttackLogic::_defaultDamage) _tough.push_back(at);
            if (crossbow && glm::distance(from, at) < CrossbowRange)
                _enemies.insert(_enemies.begin() + static_cast<std::ptrdiff_t>(aiming++), at);
            else
                _enemies.push_back(at);
        }
    if (_enemies.empty()) return false;
    const auto nearer = [&from](const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(from, a) < glm::distance(from, b);
    };
    std::sort(_enemies.begin(), _enemies.begin() + static_cast<std::ptrdiff_t>(aiming), nearer);
    std::sort(_enemies.begin() + static_cast<std::ptrdiff_t>(aiming), _enemies.end(), nearer);
    float nearest = std::numeric_limits<float>::max();
    for (const glm::vec3& enemy : _enemies) nearest = std::min(nearest, glm::distance(from, enemy));
    // A person who cannot get at the nearest enemy goes for another one for a while, from where
    // the way may show; the same enemy comes first again once the hero has got nearer to one.
    if (_attempt == 0 || _enemies.size() != _living || nearest < _closest - StaleProgress) {
        _stale = 0;
        _closest = nearest;
        _living = _enemies.size();
    } else if (++_stale >= StaleStrokes && _enemies.size() > 1) {
        const auto skip = static_cast<std::ptrdiff_t>((_stale / StaleStrokes) % _enemies.size());
        std::rotate(_enemies.begin(), _enemies.begin() + skip, _enemies.end());
    }
    const float available = hero->Body()->InkContainer()->Ink() - InkReserve;
    const UserGameData* game = AssetProvider().UserGameData();
    const Level* current = game ? game->GetLastLevel() : nullptr;
    const float full = current ? current->Ink() : available;

    if (_fruitless > 0 && (_fruitless % 2 == 1) && PlanStepAside(from, _fruitless)) {
        SampleRoute(from, available);
    } else if (PlanThrough(from, available)) {
        _waitingForInk = false;
        SampleRoute(from, available);
    } else if (nearest <= Threatened && PlanRetreat(from, available)) {
        // No enemy can be run through with this ink, and one is coming: keep out of its reach
        // while the ink flows back.
        SampleRoute(from, available);
    } else if (available >= full * FullEnough) {
        // Farther than a full gauge goes: towards the nearest as far as it goes, but never to a stop
        // within its reach.
        Route(from, _enemies.front(), _route);
        _goal = _enemies.front();
        SampleRoute(from, std::min(available, ListExtension::Distance(_route) - KeepAway));
    } else {
        if (!_waitingForInk)
            std::printf(
                "autoplay: frame %ld: %.1f ink is not enough to run through an enemy; waiting for it to "
                "flow back\n",
                static_cast<long>(engine::Time::FrameCount()), static_cast<double>(available));
        _waitingForInk = true;
        return false;
    }
    if (_stroke.size() < 2) return false;
    _strokeStart = start;
    _reached = start;
    _next = 0;
    _hidden = 0;
    _from = from;
    _ink = available + InkReserve;
    _health = hero->Body()->HealthContainer()->Health();
    ++_attempt;
    return true;
}

void Autoplayer::SampleRoute(const glm::vec3& from, float ink) {
    // Points every PointSpacing along the route, as long as the ink lasts. Drawing starts at the
    // hero's own position, so the first point's distance from it is paid for too.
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
}

bool Autoplayer::PlanThrough(const glm::vec3& from, float ink) {
    // The nearest enemy that a stroke of this ink runs through and past.
    for (const glm::vec3& enemy : _enemies) {
        RouteThrough(from, enemy, _route);
        // One blow leaves a tough enemy standing beside the end of the run, where it cuts the hero
        // down unless the ink is there to turn and run back through it at once; a person keeps that
        // much in the gauge, going for another enemy or waiting for the ink to flow back.
        const bool tough = std::find(_tough.begin(), _tough.end(), enemy) != _tough.end();
        if (ListExtension::Distance(_route) + (tough ? SecondPass : 0.0f) > ink) continue;
        _goal = enemy;
        if (std::find(_crossbows.begin(), _crossbows.end(), enemy) != _crossbows.end() &&
            ViaSide(from, enemy, ink))
            return true;
        // The shortest way may go round the far side of a block, in its blind spot: the stroke would
        // be cut short there and leave the hero where the same way is hidden again. A way through a
        // point of the floor a little farther out, which the camera sees, goes round it in view.
        if (!SeenUpTo(from, enemy, ink)) ViaSeenFloor(from, enemy, ink);
        return true;
    }
    return false;
}

bool Autoplayer::ViaSide(const glm::vec3& from, const glm::vec3& enemy, float ink) {
    glm::vec3 toward = enemy - from;
    toward.y = 0.0f;
    const float length = glm::length(toward);
    if (length < 2.0f * KeepAway) return false;
    const glm::vec3 across = glm::normalize(glm::vec3(-toward.z, 0.0f, toward.x));
    auto& navigation = engine::World::Current().GetSystem<engine::NavMeshSystem>();
    std::vector<glm::vec3> way, rest;
    for (const float out : {0.35f, 0.25f}) {
        for (const float side : {1.0f, -1.0f}) {
            const auto swing = navigation.NearestPoint(from + toward * 0.5f + across * (side * out * length),
                                                       glm::vec3(0.5f, 1.0f, 0.5f));
            glm::vec2 screen{0.0f};
            if (!swing || !OnScreen(*swing, screen) || !navigation.FindPath(from, *swing, way) ||
                way.size() < 2)
                continue;
            RouteThrough(*swing, enemy, rest);
            way.insert(way.end(), rest.begin() + 1, rest.end());
            if (ListExtension::Distance(way) > ink) continue;
            std::swap(_route, way);
            if (SeenUpTo(from, enemy, ink)) return true;
            std::swap(_route, way);
        }
    }
    return false;
}

void Autoplayer::ViaSeenFloor(const glm::vec3& from, const glm::vec3& enemy, float ink) {
    // Where the way first goes out of sight.
    const glm::vec3* lost = nullptr;
    glm::vec2 screen{0.0f};
    for (const glm::vec3& point : _stroke)
        if (!OnScreen(point, screen)) {
            lost = &point;
            break;
        }
    if (!lost) return;
    const glm::vec3 blind = *lost;
    std::vector<glm::vec3> way, rest;
    for (const float out : {1.5f, 2.5f}) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const auto through = SeenFloorToward(blind, eighth, out);
            if (!through ||
                !engine::World::Current().GetSystem<engine::NavMeshSystem>().FindPath(from, *through, way) ||
                way.size() < 2)
                continue;
            RouteThrough(*through, enemy, rest);
            way.insert(way.end(), rest.begin() + 1, rest.end());
            if (ListExtension::Distance(way) > ink) continue;
            std::swap(_route, way);
            if (SeenUpTo(from, enemy, ink)) return;
            std::swap(_route, way);
        }
    }
    // None goes round in view: the shortest way, as far as it is seen.
    RouteThrough(from, enemy, _route);
}

bool Autoplayer::SeenUpTo(const glm::vec3& from, const glm::vec3& enemy, float ink) {
    SampleRoute(from, ink);
    int hidden = 0;
    glm::vec2 screen{0.0f};
    for (const glm::vec3& point : _stroke) {
        hidden = OnScreen(point, screen) ? 0 : hidden + 1;
        if (hidden >= HiddenRun) return false;
        if (glm::distance(point, enemy) < PointSpacing) return true;
    }
    return true;
}

std::optional<glm::vec3> Autoplayer::SeenFloorToward(const glm::vec3& from, int eighth,
                                                     float distance) const {
    auto& navigation = engine::World::Current().GetSystem<engine::NavMeshSystem>();
    const float angle = glm::radians(45.0f * static_cast<float>(eighth % 8));
    const glm::vec3 toward = from + glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * distance;
    const auto onFloor = navigation.NearestPoint(toward, glm::vec3(0.5f, 1.0f, 0.5f));
    glm::vec2 screen{0.0f};
    if (!onFloor || !OnScreen(*onFloor, screen)) return std::nullopt;
    return onFloor;
}

bool Autoplayer::PlanRetreat(const glm::vec3& from, float ink) {
    float best = -1.0f;
    glm::vec3 away{0.0f};
    for (int turn = 0; turn < 8; ++turn) {
        const auto onFloor = SeenFloorToward(from, turn, std::min(ink, RetreatLength));
        if (!onFloor) continue;
        float clearance = std::numeric_limits<float>::max();
        for (const glm::vec3& enemy : _enemies)
            clearance = std::min(clearance, glm::distance(*onFloor, enemy));
        if (clearance > best) {
            best = clearance;
            away = *onFloor;
        }
    }
    auto& navigation = engine::World::Current().GetSystem<engine::NavMeshSystem>();
    if (best < 0.0f || !navigation.FindPath(from, away, _route) || _route.size() < 2) return false;
    _goal = away;
    return true;
}

bool Autoplayer::PlanStepAside(const glm::vec3& from, int tries) {
    auto& navigation = engine::World::Current().GetSystem<engine::NavMeshSystem>();
    for (int turn = 0; turn < 8; ++turn) {
        const auto onFloor = SeenFloorToward(from, turn + tries * 3, StepAside);
        if (!onFloor || !navigation.FindPath(from, *onFloor, _route) || _route.size() < 2) continue;
        _goal = *onFloor;
        return true;
    }
    return false;
}

void Autoplayer::RouteThrough(const glm::vec3& from, const glm::vec3& enemy, std::vector<glm::vec3>& route) {
    Route(from, enemy, route);
    // On along the last leg's direction; straight at the enemy when the hero already stands at it.
    glm::vec3 in = route.size() >= 2 ? route.back() - route[route.size() - 2] : enemy - from;
    in.y = 0.0f;
    if (glm::length(in) < 1e-3f) in = glm::vec3(0.0f, 0.0f, 1.0f);
    // Past the enemy as far as the floor goes: straight on if it can, else turning a little either
    // way (a wall or a block behind the enemy), and at least a body's length on.
    auto& navigation = engine::World::Current().GetSystem<engine::NavMeshSystem>();
    const glm::vec3 ahead = glm::normalize(in);
    std::vector<glm::vec3> rest;
    for (const float length : {Overrun, Overrun * 0.75f, Overrun * 0.5f}) {
        for (const float turn : {0.0f, 35.0f, -35.0f, 70.0f, -70.0f}) {
            const float a = glm::radians(turn);
            const glm::vec3 dir{ahead.x * std::cos(a) - ahead.z * std::sin(a), 0.0f,
                                ahead.x * std::sin(a) + ahead.z * std::cos(a)};
            const auto onFloor = navigation.NearestPoint(enemy + dir * length, glm::vec3(0.2f, 1.0f, 0.2f));
            if (!onFloor || glm::distance(*onFloor, enemy) < length * 0.8f) continue;
            if (navigation.FindPath(enemy, *onFloor, rest) && rest.size() >= 2) {
                route.insert(route.end(), rest.begin() + 1, rest.end());
                return;
            }
        }
    }
}

void Autoplayer::Route(const glm::vec3& from, const glm::vec3& target, std::vector<glm::vec3>& route) {
    auto& navigation = engine::World::Current().GetSystem<engine::NavMeshSystem>();
    if (navigation.FindPath(from, target, route) && route.size() >= 2) return;
    // Without a walkable way the bot still tries what a player would: the straight line.
    route.assign({from, target});
}
