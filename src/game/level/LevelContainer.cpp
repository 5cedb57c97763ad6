/*
 * Remembers the level that the generator announces. It listens only between activation and
 * deactivation, so a level announced outside that span is not recorded.
 */
#include "game/level/LevelContainer.h"

void LevelContainer::OnActivated() {
    _generator->GenerateLevel.Subscribe(this, &LevelContainer::OnGenerateLevel);
}

void LevelContainer::OnDeactivated() {
    _generator->GenerateLevel.Unsubscribe(this, &LevelContainer::OnGenerateLevel);
}

void LevelContainer::OnGenerateLevel(LevelPrefab* level) {
    _level = level;
}

INK_REGISTER(LevelContainer)

void LevelContainer::Reflect(engine::FieldList<LevelContainer>& f) {
    f.Add("_generator", &LevelContainer::_generator, engine::Required);
}
