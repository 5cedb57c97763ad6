#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Assert.h"
#include "platform/core/Object.h"

namespace engine {

/// A handle to an object or component that reads as none once its target's destruction has taken
/// effect. It never dangles: reading it costs a pointer test and one generation compare.
///
/// T may be an interface implemented by a component (for example IDamageable).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    /// The target, or nullptr when there is none or it has been destroyed.
    T* Get() const { return _ptr && Object::IsAlive(_slot, _generation) ? _ptr : nullptr; }
    T* operator->() const {
        T* p = Get();
        INK_ASSERT(p, "dereferencing a Ref that reads as none");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The object behind the target (the component or asset itself), or nullptr. Read from the object
    /// table, so it also serves where T is only declared.
    Object* GetObject() const { return Object::FromSlot(_slot, _generation); }

    void Reset(T* target = nullptr) {
        _ptr = target;
        if (Object* o = AsObject(target)) {
            _slot = o->SlotIndex();
            _generation = o->Generation();
        } else {
            _slot = 0;
            _generation = 0;
        }
    }

    /// Points this reference at the counterpart in `copy` of what `source` points at. `sourceObject`
    /// is that target as an Object and `copy` an object of the very same class copied from it, so
    /// the T lies at the same place within both: copying a tree redirects every reference into it,
    /// and finding the T again by a search through the classes (a cast across to an interface) for
    /// each was a good part of the copying.
    void ResetToCopyOf(const Ref& source, const Object& sourceObject, Object& copy) {
        const std::ptrdiff_t offset =
            reinterpret_cast<const char*>(source._ptr) - reinterpret_cast<const char*>(&sourceObject);
        _ptr = reinterpret_cast<T*>(reinterpret_cast<char*>(&copy) + offset);
        _slot = copy.SlotIndex();
        _generation = copy.Generation();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static Object* AsObject(T* p) {
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return const_cast<Object*>(static_cast<const Object*>(p));
        } else {
            return dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(p));
        }
    }

    T* _ptr = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
