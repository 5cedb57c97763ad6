/*
 * Gives each live object a slot in a shared table and counts the live objects. The constructor
 * takes a freed slot before it grows the table. The destructor empties the slot, raises its
 * generation and puts it on the free list, so the slot's next occupant can be told from the last.
 */
#include "platform/core/Object.h"

#include "platform/core/Reflection.h"

namespace engine {

namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t g_liveCount = 0;
}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (!free.empty()) {
        _slot = free.back();
        free.pop_back();
    } else {
        _slot = static_cast<uint32_t>(slots.size());
        slots.push_back(ObjectSlot{});
    }
    slots[_slot].object = this;
    ++g_liveCount;
}

Object::~Object() {
    auto& s = Slots()[_slot];
    s.object = nullptr;
    ++s.generation;
    // A counter that wraps round restarts at 1, so a freed slot never carries generation 0.
    if (s.generation == 0) s.generation = 1;
    FreeSlots().push_back(_slot);
    --g_liveCount;
}

size_t Object::LiveCount() {
    return g_liveCount;
}

const TypeInfo& Object::StaticType() {
    static const TypeInfo& info = TypeBuilder<Object>::Build("engine::Object");
    return info;
}

const TypeInfo& Object::GetType() const {
    return StaticType();
}

std::string Object::ToString() const {
    return _name + " (" + GetType().name + ")";
}

}  // namespace engine
