/*
 * Relays one analytics message to three service adapters in a fixed order, and keeps its game
 * object alive across scene changes.
 */
#include "game/analytics/Analytic.h"

#include "platform/scene/SceneManager.h"

namespace InsideAnalitycs {

void Analytic::InitAppEvent(const std::string& message) {
    _eventServiceAnalytic->InitAppEvent(message);
    _socialServiceAnalytic->InitAppEvent(message);
    _progressServiceAnalytic->InitAppEvent(message);
}

void Analytic::OnActivated() {
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

}  // namespace InsideAnalitycs

INK_REGISTER(InsideAnalitycs::Analytic)

void InsideAnalitycs::Analytic::Reflect(engine::FieldList<Analytic>& f) {
    // InitAppEvent uses these references without a null check, so all three are registered as
    // required.
    f.Add("_eventServiceAnalytic", &Analytic::_eventServiceAnalytic, engine::Required)
        .Add("_socialServiceAnalytic", &Analytic::_socialServiceAnalytic, engine::Required)
        .Add("_progressServiceAnalytic", &Analytic::_progressServiceAnalytic, engine::Required);
}
