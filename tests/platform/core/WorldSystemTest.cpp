#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/core/WorldSystem.h"

namespace world_system_test {

/// Writes its name into a shared log at each late frame and, once, adds or removes another system
/// from inside the call, as a system made on first use (the sound output) joins mid-frame.
class Logger final : public engine::WorldSystem {
public:
    Logger(std::string name, int order, std::vector<std::string>& log)
        : _name(std::move(name)), _order(order), _log(log) {}
    int Order() const override { return _order; }
    void LateFrame(float) override {
        _log.push_back(_name);
        if (onCall) {
            auto call = std::move(onCall);
            onCall = nullptr;
            call();
        }
    }
    std::function<void()> onCall;

private:
    std::string _name;
    int _order;
    std::vector<std::string>& _log;
};

TEST(WorldSystemTest, SystemsJoiningOrLeavingDuringAPassRunOnceAndInOrder) {
    // What each pass calls when system "b" (order 20), while running, changes the list.
    struct Case {
        const char* what;
        int joinerOrder;  // a system added from inside b's call; 0: none
        bool removeC;     // b removes c (order 30), which has not run yet
        bool removeSelf;  // b removes itself
        std::vector<std::string> firstPass;
        std::vector<std::string> secondPass;
    };
    const Case cases[] = {
        {"joins before b", 5, false, false, {"a", "b", "c"}, {"j", "a", "b", "c"}},
        {"joins after b", 25, false, false, {"a", "b", "j", "c"}, {"a", "b", "j", "c"}},
        {"c leaves before its turn", 0, true, false, {"a", "b"}, {"a", "b"}},
        {"b leaves during its call", 0, false, true, {"a", "b", "c"}, {"a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World world;
        std::vector<std::string> log;
        Logger a("a", 10, log), b("b", 20, log), cc("c", 30, log);
        auto joiner = std::make_unique<Logger>("j", c.joinerOrder, log);
        for (Logger* system : {&a, &b, &cc}) world.AddSystem(system);
        b.onCall = [&] {
            if (c.joinerOrder) world.AddSystem(joiner.get());
            if (c.removeC) world.RemoveSystem(&cc);
            if (c.removeSelf) world.RemoveSystem(&b);
        };
        world.Frame(1.0f / 60.0f);
        EXPECT_EQ(log, c.firstPass);
        log.clear();
        world.Frame(1.0f / 60.0f);
        EXPECT_EQ(log, c.secondPass);
        for (Logger* system : {&a, &b, &cc, joiner.get()}) world.RemoveSystem(system);
    }
}

}  // namespace world_system_test
