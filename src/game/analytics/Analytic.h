#pragma once

#include <string>

#include "game/analytics/EventServiceAnalytic.h"
#include "game/analytics/ProgressServiceAnalytic.h"
#include "game/analytics/SocialServiceAnalytic.h"
#include "game/foundation/Singleton.h"
#include "platform/core/Ref.h"

namespace InsideAnalitycs {

/// The persistent relay of the game's analytics events to the three services' adapters.
class Analytic : public Singleton<Analytic> {
    INK_OBJECT(InsideAnalitycs::Analytic, Singleton<Analytic>)

public:
    static void Reflect(engine::FieldList<Analytic>& f);

    /// Sends `message` to the event service, then the social service, then as a completed progression.
    void InitAppEvent(const std::string& message);

protected:
    void OnActivated() override;

private:
    engine::Ref<EventServiceAnalytic> _eventServiceAnalytic;
    engine::Ref<SocialServiceAnalytic> _socialServiceAnalytic;
    engine::Ref<ProgressServiceAnalytic> _progressServiceAnalytic;
};

}  // namespace InsideAnalitycs
