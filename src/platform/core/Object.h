#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TypeInfo;

/// One entry of the object table. A Ref<T> stays valid only while its generation matches the slot's.
struct ObjectSlot {
    class Object* object = nullptr;
    uint32_t generation = 1;
};

/// Base of everything a Ref<T> can point at: game objects, components and assets.
///
/// Every live object owns a slot in a global table; freeing the object bumps the slot's generation,
/// which is what makes stale handles read as none instead of dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The reflected type of this object (the most derived registered class).
    virtual const TypeInfo& GetType() const;
    static const TypeInfo& StaticType();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// "Name (Type)", the text form used in log messages.
    std::string ToString() const;

    uint32_t SlotIndex() const { return _slot; }
    uint32_t Generation() const { return Slots()[_slot].generation; }

    /// True from the moment Destroy() is asked for until the destruction takes effect.
    bool IsDestroyPending() const { return _destroyPending; }

    static bool IsAlive(uint32_t slot, uint32_t generation) {
        return slot < Slots().size() && Slots()[slot].generation == generation;
    }
    static Object* FromSlot(uint32_t slot, uint32_t generation) {
        if (slot >= Slots().size()) return nullptr;
        const ObjectSlot& s = Slots()[slot];
        return s.generation == generation ? s.object : nullptr;
    }

    /// Live objects in the table (for leak checks in tests).
    static size_t LiveCount();

protected:
    bool _destroyPending = false;

private:
    friend class Cloner;
    friend class CopyContext;
    friend class World;
    // Inline because every Ref lookup goes through it: a call per Get() showed in the copy profile.
    // Slot 0 is never handed out, so a default Ref (slot 0) can never match a live object.
    static std::vector<ObjectSlot>& Slots() {
        static std::vector<ObjectSlot> slots(1, ObjectSlot{nullptr, 0xFFFFFFFFu});
        return slots;
    }

    std::string _name;
    uint32_t _slot = 0;
    // Set while this object is the source of a copy, so references into the copied tree can be
    // redirected in O(1) without a lookup table.
    uint64_t _copyStamp = 0;
    Object* _copyTarget = nullptr;
};

}  // namespace engine
