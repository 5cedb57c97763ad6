#pragma once

#include "game/foundation/State.h"
#include "game/picture/PostProsessing.h"
#include "platform/core/Ref.h"
#include "platform/render/VolumeProfile.h"

namespace StateMachines::PostProsessing::State {

/// The look in the menu, blended in as the state becomes current.
class ViewPostProsessingInMenuState : public StateMachines::State {
    INK_OBJECT(ViewPostProsessingInMenuState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<ViewPostProsessingInMenuState>& f);

protected:
    void OnActivated() override;

private:
    engine::Ref<PostProsessing> _postProsessing;
    engine::Ref<engine::VolumeProfile> _profile;
    float _speedChange = 1.0f;
};

}  // namespace StateMachines::PostProsessing::State
