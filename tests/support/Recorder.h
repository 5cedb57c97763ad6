#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace testing_support {

/// Every hook call of every Recorder, as "name:Hook", in call order.
std::vector<std::string>& Calls();

/// A component that writes down each life-cycle call it receives.
class Recorder : public engine::Component {
    INK_OBJECT(testing_support::Recorder, engine::Component)

public:
    std::string label;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Recorder> peer;
    std::vector<engine::Ref<engine::Transform>> points;
    int copiedCounter = 0;  // a runtime field copied with the object
    int notCopied = 0;      // a runtime field that starts afresh in copies

    static void Reflect(engine::FieldList<Recorder>& f);

protected:
    void Log(const char* hook) { Calls().push_back(label + ":" + hook); }
    void OnCreated() override { Log("Created"); }
    void OnActivated() override { Log("Activated"); }
    void OnDeactivated() override { Log("Deactivated"); }
    void OnFirstFrame() override { Log("FirstFrame"); }
    void OnFrame() override { Log("Frame"); }
    void OnAfterFrame() override { Log("AfterFrame"); }
    void OnPhysicsStep() override { Log("PhysicsStep"); }
    void OnDestroyed() override { Log("Destroyed"); }
    void OnApplicationPause(bool paused) override { Log(paused ? "Paused" : "Resumed"); }
};

}  // namespace testing_support
