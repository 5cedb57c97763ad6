/*
 * Turns each contact callback into a log entry stamped with the recorder's current step, so a test
 * can compare kind, order and timing afterwards.
 */
#include "ContactRecorder.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

INK_REGISTER(physics_test::ContactRecorder)

namespace physics_test {

std::vector<ContactRecorder::Entry> ContactRecorder::Of(const std::string& what) const {
    std::vector<Entry> out;
    for (const Entry& e : log)
        if (e.what == what) out.push_back(e);
    return out;
}

void ContactRecorder::Add(const char* what, engine::Collider& other) {
    log.push_back(Entry{step, what, other.GetGameObject().Name()});
}

void ContactRecorder::OnCollisionEnter(const engine::Collision& collision) {
    Add("CollisionEnter", *collision.collider);
    // The whole record is kept as well, because the log entry leaves out the body and the contact
    // normals.
    collisions.push_back(collision);
}

void ContactRecorder::OnCollisionExit(const engine::Collision& collision) {
    Add("CollisionExit", *collision.collider);
}

}  // namespace physics_test
