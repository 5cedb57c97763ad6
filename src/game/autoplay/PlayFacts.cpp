/*
 * Reads the current world into one PlayFacts after a frame, for the rules to judge. Gather goes
 * from the hero and its path to the level's ink, enemies and slabs, and then to the windows. The
 * same object is filled again each time, so old values are cleared or overwritten first. Missing
 * objects become empty or zero values instead of failures, which is why the rules test hero,
 * extent or inkMaximum before relying on the rest. WindowUp and StartAreaTakesTouches decide what
 * a finger could use, for the start area as well as for playerCanAct.
 */
#include "game/autoplay/PlayFacts.h"

#include <vector>

#include <glm/geometric.hpp>

#include "game/foundation/StateMachine.h"
#include "game/hero/CharacterPathFollowState.h"
#include "game/humanoids/Body.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/HealthContainer.h"
#include "game/humanoids/InkContainer.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/Floor.h"
#include "game/level/Ground.h"
#include "game/level/Level.h"
#include "game/level/LevelContainer.h"
#include "game/level/LevelPrefab.h"
#include "game/level/NPCContainer.h"
#include "game/level/ProgressDataSystem.h"
#include "game/level/StaticObstacle.h"
#include "game/level/UserProgress.h"
#include "game/level/Wall.h"
#include "game/path/PointsContainer.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/PathFollowScreen.h"
#include "game/ui/ScreensInMainScene.h"
#include "game/ui/UITouchArea.h"
#include "game/ui/UIWindow.h"
#include "game/ui/WinScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace {

using StateMachines::Humanoids::Character::State::PathFollow::CharacterPathFollowState;

}  // namespace

// Fully faded in or not, a window that blocks raycasts is one a finger can use.
bool PlayFacts::WindowUp(const UIWindow& window) {
    // A window without a canvas group has nothing to switch its raycasts off, so being active is
    // enough.
    if (!window.GetGameObject().ActiveInHierarchy()) return false;
    const auto* group = window.GetGameObject().GetComponent<engine::CanvasGroup>();
    return !group || group->BlocksRaycasts();
}

bool PlayFacts::StartAreaTakesTouches(const DrawingScreen& screen) {
    const UITouchArea* range = screen.InputRange();
    if (!range || !range->GetGameObject().ActiveInHierarchy()) return false;
    const auto* rect = range->GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) return false;
    const engine::GameObject* hit =
        engine::World::Current().GetSystem<engine::EventSystem>().Raycast(rect->ScreenRect().Center());
    // The hit may be a child of the start area, so its parents are searched; anything lying over
    // the centre that is not part of the area, or no hit at all, ends in false.
    for (const engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        if (&t->GetGameObject() == &range->GetGameObject()) return true;
    return false;
}

namespace {

// Appends the collider bounds of each T under root; a part without a collider adds nothing, and
// what out already holds stays.
template <class T>
void AddBounds(const engine::GameObject& root, std::vector<engine::Bounds>& out) {
    std::vector<T*> parts;
    root.GetComponentsInChildren<T>(parts);
    for (const T* part : parts)
        if (const auto* collider = part->GetGameObject().template GetComponent<engine::Collider>())
            out.push_back(collider->Bounds());
}

}  // namespace

void PlayFacts::Gather(long frame, PlayFacts& facts) {
    facts.frame = frame;
    facts.seconds = engine::Time::UnscaledDeltaTime();
    facts.pointers = engine::Input::PointerEvents();

    const CharacterContainer* heroes = CharacterContainer::Instance();
    const CharacterPrefab* hero = heroes ? heroes->Character() : nullptr;
    const Body* body = hero ? hero->Body() : nullptr;
    // A hero counts only with a body; without one the position is zero and says nothing.
    facts.hero = body != nullptr;
    facts.heroAlive = body && body->HealthContainer() && body->HealthContainer()->Health() > 0.0f;
    facts.heroPosition = body ? body->GetTransform().Position() : glm::vec3(0.0f);
    const auto* follow =
        hero ? hero->GetGameObject().GetComponentInChildren<CharacterPathFollowState>(true) : nullptr;
    // Counted before the next two facts, which rest on it: two or more points also prove that the
    // hero and its container exist.
    facts.pathPoints = hero && hero->PointContainer() ? hero->PointContainer()->Points().size() : 0;
    // The machine stays in its follow state after a run; the run itself ends when the path is emptied.
    facts.heroRunning = follow && follow->IsActiveAndEnabled() && facts.pathPoints > 0;
    facts.lastSegment = facts.pathPoints >= 2
                            ? glm::distance(hero->PointContainer()->Points()[facts.pathPoints - 2],
                                            hero->PointContainer()->Points().back())
                            : 0.0f;
    facts.ink =
        body && body->InkContainer() ? std::optional<float>(body->InkContainer()->Ink()) : std::nullopt;

    const LevelContainer* levels = LevelContainer::Instance();
    const LevelPrefab* level = levels ? levels->Level() : nullptr;
    // The scene's name ties the level to its progress entry below; with no match inkMaximum stays
    // empty and InkWithinLevel sets no upper limit.
    facts.level = level ? level->GetGameObject().GetScene()->Name() : std::string();
    facts.inkMaximum.reset();
    if (auto* progress = engine::Assets::Load<UserProgress>(ProgressDataSystem::PathToUserProgress))
        for (const engine::Ref<Level>& entry : progress->Levels())
            if (entry && entry->Name() == facts.level) facts.inkMaximum = entry->Ink();

    facts.enemies.clear();
    if (level && level->NPCContainer())
        for (const engine::Ref<NPCPrefab>& npc : level->NPCContainer()->NPC()) {
            const Body* enemy = npc ? npc->Body() : nullptr;
            // Entries left out here shift the ones after them, so an index counts listed enemies,
            // not NPC slots.
            if (!enemy || !enemy->HealthContainer()) continue;
            const ::StateMachine* machine = npc->StateMachine();
            facts.enemies.push_back({enemy->HealthContainer()->Health(), machine && machine->Enabled()});
        }

    facts.floors.clear();
    facts.extent.reset();
    if (level) {
        AddBounds<Environment::Level::Floor>(level->GetGameObject(), facts.floors);
        AddBounds<Environment::Level::Ground>(level->GetGameObject(), facts.floors);
        // A copy, so that walls and obstacles widen the extent without counting as floors.
        std::vector<engine::Bounds> standing = facts.floors;
        AddBounds<Environment::Level::Wall>(level->GetGameObject(), standing);
        AddBounds<Environment::Level::Obstacle::StaticObstacle>(level->GetGameObject(), standing);
        for (const engine::Bounds& b : standing) {
            // The first box seeds the extent: a floor from x 0 to 10 and a wall from 10 to 11 give
            // 0 to 11. With no boxes it stays empty and HeroInsideLevel is silent.
            if (!facts.extent)
                facts.extent = b;
            else
                facts.extent->Encapsulate(b);
        }
    }

    facts.startArea.reset();
    facts.drawingOpaque = false;
    const engine::Camera* camera = engine::Camera::Main();
    facts.camera = camera ? std::optional<glm::vec3>(camera->GetTransform().Position()) : std::nullopt;
    const ScreensInMainScene* screens = ScreensInMainScene::Instance();
    // Once StartAreaTakesTouches holds, the input range and its rect are known to exist, so they
    // are read below without a test.
    if (const DrawingScreen* drawing = screens ? screens->DrawingScreen() : nullptr;
        drawing && WindowUp(*drawing) && StartAreaTakesTouches(*drawing))
        facts.startArea =
            drawing->InputRange()->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    facts.playerCanAct = false;
    facts.winScreenUp = false;
    facts.screensUp.clear();
    std::vector<UIWindow*> windows;
    engine::SceneManager::FindObjectsByType<UIWindow>(windows);
    for (const UIWindow* window : windows) {
        if (!WindowUp(*window)) continue;
        std::string name = window->GetGameObject().Name();
        if (dynamic_cast<const WinScreen*>(window)) facts.winScreenUp = true;
        if (dynamic_cast<const PathFollowScreen*>(window)) {
            // The running screen's only button pauses; it is there for a run, not after one.
        } else if (const auto* drawing = dynamic_cast<const DrawingScreen*>(window)) {
            // A drawing screen whose start area is covered does not count as a way on; the name
            // says so in the message.
            if (StartAreaTakesTouches(*drawing))
                facts.playerCanAct = true;
            else
                name += " without its start area";
        } else {
            // Any other window that is up gives the player something to press, the win screen
            // included.
            facts.playerCanAct = true;
        }
        facts.screensUp += (facts.screensUp.empty() ? "" : ", ") + name;
    }
    if (facts.screensUp.empty()) facts.screensUp = "no screen";
}
