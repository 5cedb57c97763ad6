#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/AsyncOperation.h"

/// Replaces every loaded scene with `_targetScene` (persistent objects stay), loading it in the
/// background from the moment this component is created.
class LoadingScreen : public engine::Component {
    INK_OBJECT(LoadingScreen, engine::Component)

public:
    static void Reflect(engine::FieldList<LoadingScreen>& f);

    /// How far the load has got, from 0 to 1; 0 before it starts.
    float Progress() const { return _operation ? _operation->Progress() : 0.0f; }
    /// Whether the load has ended (a failed load, already logged, has ended too).
    bool IsDone() const { return _operation && _operation->IsDone(); }

protected:
    void OnCreated() override;

private:
    std::string _targetScene;
    std::shared_ptr<engine::AsyncOperation> _operation;
};
