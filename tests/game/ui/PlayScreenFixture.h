#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/humanoids/Body.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/Level.h"
#include "game/level/LevelContainer.h"
#include "game/level/UserProgress.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/MainSceneFixture.h"
#include "game/ui/ScreensInMainScene.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneLookup.h"
#include "support/ShippedLevels.h"

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

/// "<shape>_Level_<n>": the name of a case of a suite run over screen shapes and level numbers.
inline std::string ShapeAndLevelName(const ::testing::TestParamInfo<std::tuple<ScreenShape, int>>& info) {
    return std::string(std::get<0>(info.param).name) + "_Level_" + std::to_string(std::get<1>(info.param));
}

/// The real main scene on a screen of the given shape, in the drawing screen of `level` once the
/// camera has settled on the hero.
struct PlayScreenFixture : MainSceneFixture {
    void Start(const ScreenShape& shape, const std::string& level) {
        engine::Screen::SetResolution(shape.width, shape.height);
        if (level != "Level_1") PlayFrom(level);
        ASSERT_TRUE(StepUntil("ScreenFlow", "ViewMenuScreenState"));
        world.Step(30);
        Click(testing_support::On<engine::RectTransform>("ButtonPlay")->ScreenRect().Center());
        ASSERT_TRUE(StepUntil("ScreenFlow", "ViewDrawingScreenState"));
        world.Step(120);  // the camera has settled on the hero
        ASSERT_EQ(LevelContainer::Instance()->Level()->GetGameObject().GetScene()->Name(), level);
    }
    void TearDown() override { engine::Screen::SetResolution(1280, 720); }

    /// Leaves the first level for `level` as a player who has passed the ones before it would.
    void PlayFrom(const std::string& level) {
        const std::vector<engine::Ref<Level>>& levels =
            engine::Assets::Load<UserProgress>("User/UserProgress")->Levels();
        bool before = true;
        for (const engine::Ref<Level>& each : levels) {
            if (each->Name() == level) before = false;
            each->SetPassed(before);
        }
        ASSERT_FALSE(before) << level << " is not a level";
        engine::SceneManager::LoadSceneAsync("Main", engine::LoadSceneMode::Single);
        for (int frame = 0; frame < 10; ++frame) world.Step();
    }

    bool StepUntil(const std::string& machine, const std::string& state, int frames = 180) {
        for (int frame = 0; frame < frames && Current(machine) != state; ++frame) world.Step();
        return Current(machine) == state;
    }

    void Click(glm::vec2 at) {
        engine::Input::PushPointer({0, engine::PointerEvent::Down, at});
        world.Step();
        engine::Input::PushPointer({0, engine::PointerEvent::Up, at});
        world.Step(2);
    }

    /// Presses at `from` and drags to each world point of `through` in turn as a hand does: a few
    /// pixels a frame towards where the point is on screen now (the camera follows the drawing), one
    /// move a frame. Lifts where the finger is, or over `releaseAt` when given. `eachFrame` looks at
    /// the world after every move.
    void Drag(glm::vec2 from, const std::vector<glm::vec3>& through, float stepPixels = 6.0f,
              const glm::vec3* releaseAt = nullptr, const std::function<void()>& eachFrame = {}) {
        engine::Input::PushPointer({0, engine::PointerEvent::Down, from});
        world.Step();
        glm::vec2 at = from;
        for (const glm::vec3& target : through) {
            for (int frame = 0; frame < 600; ++frame) {
                const glm::vec2 goal = OnScreen(target);
                const float left = glm::distance(at, goal);
                if (left < 0.5f) break;
                at += (goal - at) * std::min(1.0f, stepPixels / left);
                engine::Input::PushPointer({0, engine::PointerEvent::Move, at});
                world.Step();
                if (eachFrame) eachFrame();
            }
        }
        engine::Input::PushPointer({0, engine::PointerEvent::Up, releaseAt ? OnScreen(*releaseAt) : at});
        world.Step();
    }

    static CharacterPrefab& Hero() { return *CharacterContainer::Instance()->Character(); }
    static glm::vec3 HeroPosition() { return Hero().Body()->GetTransform().Position(); }
    static glm::vec3 EnemyPosition() {
        return LevelContainer::Instance()
            ->Level()
            ->NPCContainer()
            ->NPC()
            .front()
            ->Body()
            ->GetTransform()
            .Position();
    }
    static glm::vec2 OnScreen(const glm::vec3& world) {
        return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world));
    }
    static glm::vec2 StartCircle() {
        return ScreensInMainScene::Instance()
            ->DrawingScreen()
            ->InputRange()
            ->GetGameObject()
            .GetComponent<engine::RectTransform>()
            ->ScreenRect()
            .Center();
    }
};
