#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/Collision.h"

namespace physics_test {

/// Writes down every contact notification its object receives, with the physics step it came in.
class ContactRecorder : public engine::Component {
    INK_OBJECT(physics_test::ContactRecorder, engine::Component)

public:
    struct Entry {
        int step;
        std::string what;   // "TriggerEnter", ..., "CollisionExit"
        std::string other;  // name of the other collider's object
    };
    std::vector<Entry> log;
    std::vector<engine::Collision> collisions;  // records of CollisionEnter, in order
    int step = 0;

    /// Entries of one kind.
    std::vector<Entry> Of(const std::string& what) const;

protected:
    void OnPhysicsStep() override { ++step; }
    void OnTriggerEnter(engine::Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Add("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void Add(const char* what, engine::Collider& other);
};

}  // namespace physics_test
