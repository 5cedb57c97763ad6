#include "game/ui/level/ButtonNextLevel.h"

#include <string>

#include "game/analytics/Analytic.h"
#include "game/level/UserGameData.h"
#include "game/level/UserProgress.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"

void ButtonNextLevel::ResetLevelProgress(const std::vector<engine::Ref<Level>>& levels) {
    for (std::size_t i = KeptPassedLevels; i < levels.size(); ++i) levels[i]->SetPassed(false);
}

void ButtonNextLevel::OnClickButton() {
    OutputtingSound.Raise();
    InitAppEvent();
    MarkPassedLevel();
    ReloadCurrentScene();
}

void ButtonNextLevel::InitAppEvent() {
    // Named before the level is marked passed, so it is the level just completed, not the next one.
    const std::string message = _provider.UserGameData()->GetLastLevel()->Name() + "_Completed";
    // The relay lives in the start-up scene; a main scene opened on its own (a test, a tool) still
    // lets the player go on, the completion just goes unreported.
    if (InsideAnalitycs::Analytic* analytic = InsideAnalitycs::Analytic::Instance())
        analytic->InitAppEvent(message);
    else
        engine::Log::Warning("analytics: no relay in this scene, \"" + message + "\" not reported");
}

void ButtonNextLevel::MarkPassedLevel() {
    const std::vector<engine::Ref<Level>>& levels = _provider.UserProgress()->Levels();
    Level* current = _provider.UserGameData()->GetLastLevel();
    // The last level is never marked passed: completing it starts the cycle through the later levels.
    if (levels.back().Get() == current)
        ResetLevelProgress(levels);
    else
        current->SetPassed(true);
}

void ButtonNextLevel::ReloadCurrentScene() {
    engine::SceneManager::LoadSceneAsync(engine::SceneManager::ActiveSceneName(),
                                         engine::LoadSceneMode::Single);
}

INK_REGISTER(ButtonNextLevel)
