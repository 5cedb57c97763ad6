#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

/// Handle returned by Event::Subscribe(std::function); never 0, unique across all events.
using SubscriptionId = std::uint64_t;

namespace detail {
inline SubscriptionId NextSubscriptionId() {
    static std::atomic<SubscriptionId> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

template <class Sig>
class Event;

/// A list of handlers called in subscription order. A raise delivers to the list as it was when the
/// raise began: handlers subscribed or unsubscribed meanwhile (also by a handler, also in a nested
/// raise) take part from the next raise on. Not thread-safe: raise and subscribe on one thread.
///
/// A member handler of an engine Object (a component, an asset) ends with its object: the entry
/// keeps the object's slot and generation, a raise passes over it once the object is gone, and the
/// next subscription drops it. So an event that outlives scenes (a static one) never calls into a
/// destroyed component, even one that never unsubscribed.
template <class... Args>
class Event<void(Args...)> {
    static_assert((!std::is_rvalue_reference_v<Args> && ...),
                  "every handler receives the same arguments, so none may be moved from");

public:
    /// Appends a member-function handler. An engine Object's subscription ends when the object is
    /// destroyed; any other object must unsubscribe before it goes. The class comes from the method
    /// alone, so `Subscribe(this, &Derived::InheritedMethod)` works.
    template <class C>
    void Subscribe(std::type_identity_t<C>* obj, void (C::*method)(Args...)) {
        Append(MakeMember<C>(obj, method));
    }

    template <class C>
    void Subscribe(const std::type_identity_t<C>* obj, void (C::*method)(Args...) const) {
        Append(MakeMember<const C>(obj, method));
    }

    /// Removes the first entry with this object and member function, if any.
    template <class C>
    void Unsubscribe(std::type_identity_t<C>* obj, void (C::*method)(Args...)) {
        RemoveFirst(MakeMember<C>(obj, method));
    }

    template <class C>
    void Unsubscribe(const std::type_identity_t<C>* obj, void (C::*method)(Args...) const) {
        RemoveFirst(MakeMember<const C>(obj, method));
    }

    /// Appends a callable; Unsubscribe(id) removes it again.
    SubscriptionId Subscribe(std::function<void(Args...)> handler) {
        auto owner = std::make_shared<std::function<void(Args...)>>(std::move(handler));
        const SubscriptionId id = detail::NextSubscriptionId();
        Entry entry{};
        entry.target = owner.get();
        entry.thunk = &CallFunction;
        entry.id = id;
        entry.owner = std::move(owner);
        Append(std::move(entry));
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        if (id == 0) return;
        RemoveFirstWhere([id](const Entry& e) { return e.id == id; });
    }

    /// Calls every handler. Allocates nothing; the list is only copied when a handler changes it.
    void Raise(Args... args) {
        if (!_entries) return;
        // Holding the list makes any change during the raise copy it, so this loop stays valid.
        const std::shared_ptr<const List> snapshot = _entries;
        for (const Entry& entry : *snapshot)
            if (entry.Alive()) entry.thunk(entry, args...);
    }

    std::size_t Count() const { return _entries ? _entries->size() : 0; }

    void Clear() { _entries.reset(); }

private:
    // Itanium-ABI member-function pointers are two words; the bytes are kept inline so a member
    // subscription costs no allocation beyond the list itself.
    static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);

    struct Entry;
    using Thunk = void (*)(const Entry&, Args&...);

    struct Entry {
        void* target;
        alignas(void*) unsigned char method[kMethodBytes];
        Thunk thunk;
        SubscriptionId id;            // 0 for member handlers
        std::shared_ptr<void> owner;  // keeps a callable alive while any raise still sees it
        // The subscriber's slot and generation when it is an engine Object (slot 0: not watched).
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool Alive() const { return slot == 0 || Object::IsAlive(slot, generation); }

        // The generation tells a destroyed subscriber from a new object at the same address.
        bool SameMember(const Entry& other) const {
            return id == 0 && other.id == 0 && target == other.target && thunk == other.thunk &&
                   slot == other.slot && generation == other.generation &&
                   std::memcmp(method, other.method, kMethodBytes) == 0;
        }
    };
    using List = std::vector<Entry>;

    template <class C, class M>
    static Entry MakeMember(C* obj, M method) {
        static_assert(sizeof(M) <= kMethodBytes, "member-function pointer larger than expected");
        Entry entry{};
        entry.target = const_cast<void*>(static_cast<const void*>(obj));
        std::memcpy(entry.method, &method, sizeof(M));
        entry.thunk = &CallMember<C, M>;
        if constexpr (std::is_base_of_v<Object, std::remove_const_t<C>>) {
            const Object* object = obj;
            entry.slot = object->SlotIndex();
            entry.generation = object->Generation();
        }
        return entry;
    }

    template <class C, class M>
    static void CallMember(const Entry& entry, Args&... args) {
        M method;
        std::memcpy(&method, entry.method, sizeof(M));
        (static_cast<C*>(entry.target)->*method)(args...);
    }

    static void CallFunction(const Entry& entry, Args&... args) {
        (*static_cast<std::function<void(Args...)>*>(entry.target))(args...);
    }

    // Returns a list that may be changed in place: the current one unless a raise is reading it.
    List& Writable() {
        if (!_entries)
            _entries = std::make_shared<List>();
        else if (_entries.use_count() > 1)
            _entries = std::make_shared<List>(*_entries);
        return *_entries;
    }

    void Append(Entry entry) {
        List& list = Writable();
        std::erase_if(list, [](const Entry& e) { return !e.Alive(); });
        list.push_back(std::move(entry));
    }

    void RemoveFirst(const Entry& probe) {
        RemoveFirstWhere([&probe](const Entry& e) { return e.SameMember(probe); });
    }

    template <class Pred>
    void RemoveFirstWhere(Pred pred) {
        if (!_entries) return;
        const auto found = std::find_if(_entries->begin(), _entries->end(), pred);
        if (found == _entries->end()) return;
        // Look the entry up by position: Writable() may have just copied the list.
        const auto index = found - _entries->begin();
        List& list = Writable();
        list.erase(list.begin() + index);
    }

    std::shared_ptr<List> _entries;
};

}  // namespace engine
