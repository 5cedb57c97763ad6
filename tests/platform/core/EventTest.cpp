/*
 * Checks the order in which an Event calls its handlers, how handlers are removed, and what
 * happens when the list changes while it is being raised. Listeners write tagged entries into a
 * shared log that is compared as a whole, so order and count are checked together. The last test
 * ties subscriptions to the lifetime of components, using a static event that outlives each World.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace event_test {

// Outlives every scene, as the game's static events do.
engine::Event<void(int)>& LongLivedEvent() {
    // Built on the first call and kept until the program ends, so subscriptions stay from one use
    // to the next unless they are cleared.
    static engine::Event<void(int)> event;
    return event;
}

// Subscribes when activated and, as a careless subscriber might, never unsubscribes.
class Subscriber : public engine::Component {
    INK_OBJECT(Subscriber, engine::Component)

public:
    // Must be set before the event is raised: activation subscribes the component while this is
    // still null, and OnValue dereferences it.
    std::vector<int>* heard = nullptr;

protected:
    void OnActivated() override { LongLivedEvent().Subscribe(this, &Subscriber::OnValue); }

private:
    void OnValue(int value) { heard->push_back(value); }
};

}  // namespace event_test

INK_REGISTER(event_test::Subscriber)

namespace engine {
namespace {

// Records which listener got which value, in call order.
struct CallLog {
    std::vector<std::string> calls;
};

// The tag tells which method ran: "a:7" is OnValue, "a/other:7" OnOther and "a/const:7" OnConst.
// The log is held by reference, so it has to outlive the listener.
struct Listener {
    Listener(CallLog& recorder, std::string name) : recorder(recorder), name(std::move(name)) {}
    void OnValue(int value) { recorder.calls.push_back(name + ":" + std::to_string(value)); }
    void OnOther(int value) { recorder.calls.push_back(name + "/other:" + std::to_string(value)); }
    void OnConst(int value) const { recorder.calls.push_back(name + "/const:" + std::to_string(value)); }

    CallLog& recorder;
    std::string name;
};

using CallList = std::vector<std::string>;

TEST(EventTest, RaiseWithoutSubscribersDoesNothing) {
    Event<void(int)> event;
    event.Raise(1);
    // An id that was never handed out is ignored.
    event.Unsubscribe(SubscriptionId{42});
    EXPECT_EQ(event.Count(), 0u);
}

// Methods, const methods and plain functions share one list. Listener b is subscribed before a, so
// an order by name or address of declaration would not explain the result.
TEST(EventTest, CallsHandlersInSubscriptionOrder) {
    CallLog r;
    Listener a(r, "a"), b(r, "b");
    Event<void(int)> event;
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe([&r](int v) { r.calls.push_back("fn:" + std::to_string(v)); });
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnConst);
    event.Raise(7);
    EXPECT_EQ(r.calls, (CallList{"b:7", "fn:7", "a:7", "a/const:7"}));
    EXPECT_EQ(event.Count(), 4u);
}

// &Derived::OnValue has the type of a Listener member, while the object is a Derived. Subscribe
// and Unsubscribe must both accept that mismatch and still find the same entry.
TEST(EventTest, AcceptsMethodsInheritedFromABase) {
    struct Derived : Listener {
        using Listener::Listener;
    };
    CallLog r;
    Derived d(r, "d");
    Event<void(int)> event;
    event.Subscribe(&d, &Derived::OnValue);
    event.Subscribe(&d, &Derived::OnConst);
    event.Raise(1);
    event.Unsubscribe(&d, &Derived::OnValue);
    event.Raise(2);
    EXPECT_EQ(r.calls, (CallList{"d:1", "d/const:1", "d/const:2"}));
}

// The list starts as a, b, a/other, a. Removing a's OnValue takes the earliest match and leaves b,
// a/other, a; taking the later one would have left a in front.
TEST(EventTest, UnsubscribeRemovesExactlyOneMatchingEntry) {
    CallLog r;
    Listener a(r, "a"), b(r, "b");
    Event<void(int)> event;
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnOther);
    event.Subscribe(&a, &Listener::OnValue);

    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(r.calls, (CallList{"b:1", "a/other:1", "a:1"}));

    r.calls.clear();
    event.Unsubscribe(&b, &Listener::OnValue);
    event.Unsubscribe(&b, &Listener::OnValue);  // nothing left to match
    event.Raise(2);
    EXPECT_EQ(r.calls, (CallList{"a/other:2", "a:2"}));
}

// Lambdas can't be compared with each other, so the id returned by Subscribe is the way to remove
// one.
TEST(EventTest, FunctionHandlesUnsubscribeTheirOwnHandler) {
    CallLog r;
    Event<void(int)> event;
    const SubscriptionId first = event.Subscribe([&r](int) { r.calls.push_back("first"); });
    const SubscriptionId second = event.Subscribe([&r](int) { r.calls.push_back("second"); });
    EXPECT_NE(first, second);

    event.Unsubscribe(first);
    event.Raise(0);
    EXPECT_EQ(r.calls, (CallList{"second"}));

    event.Clear();
    event.Raise(0);
    EXPECT_EQ(r.calls, (CallList{"second"}));
}

TEST(EventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    CallLog r;
    Listener late(r, "late"), removed(r, "removed");
    Event<void(int)> event;
    // The handler captures this by reference and reads it only when raised, by which time the id
    // has been assigned.
    SubscriptionId self = 0;
    self = event.Subscribe([&](int v) {
        r.calls.push_back("once:" + std::to_string(v));
        event.Unsubscribe(self);
        event.Unsubscribe(&removed, &Listener::OnValue);
        event.Subscribe(&late, &Listener::OnValue);
    });
    event.Subscribe(&removed, &Listener::OnValue);

    event.Raise(1);
    // The raise under way keeps its list: "removed" is still called although it was just
    // unsubscribed, and "late" is not called yet.
    EXPECT_EQ(r.calls, (CallList{"once:1", "removed:1"}));

    r.calls.clear();
    event.Raise(2);
    EXPECT_EQ(r.calls, (CallList{"late:2"}));
}

// The inner raise includes the listener added just before it, while the outer one does not, so
// there is no "added:1". The test on v stops the handler from raising without end.
TEST(EventTest, NestedRaiseSeesChangesMadeBeforeIt) {
    CallLog r;
    Listener added(r, "added");
    Event<void(int)> event;
    event.Subscribe([&](int v) {
        r.calls.push_back("outer:" + std::to_string(v));
        if (v == 1) {
            event.Subscribe(&added, &Listener::OnValue);
            event.Raise(2);
        }
    });

    event.Raise(1);
    EXPECT_EQ(r.calls, (CallList{"outer:1", "outer:2", "added:2"}));
}

// The second handler still hears 3 because that raise had already begun; 4 finds the list empty.
TEST(EventTest, ClearDuringARaiseFinishesThatRaise) {
    CallLog r;
    Listener after(r, "after");
    Event<void(int)> event;
    event.Subscribe([&](int) { event.Clear(); });
    event.Subscribe(&after, &Listener::OnValue);

    event.Raise(3);
    event.Raise(4);
    EXPECT_EQ(r.calls, (CallList{"after:3"}));
    EXPECT_EQ(event.Count(), 0u);
}

TEST(EventTest, DeliversReferencesWithoutCopying) {
    struct Payload {
        int value = 0;
    };
    struct Reader {
        void Read(const Payload& payload) { seen = &payload; }
        const Payload* seen = nullptr;
    };
    Reader reader;
    Event<void(const Payload&)> event;
    event.Subscribe(&reader, &Reader::Read);
    const Payload payload{5};
    event.Raise(payload);
    // Equal addresses prove that the handler saw the caller's object and not a copy.
    EXPECT_EQ(reader.seen, &payload);
}

// Each case ends the Doomed object's subscription in a different way, while a second component and
// a plain function listen on to show that they are unaffected.
TEST(EventTest, AComponentsSubscriptionEndsWhenItsObjectIsDestroyed) {
    using event_test::LongLivedEvent;
    enum class Gone { AtTheEndOfTheFrame, AtOnce, WithItsComponentOnly, WithTheWorld };
    struct Case {
        Gone gone;
        std::vector<int> heardByGone, heardByStaying;
    };
    // Raises: 1 before, 2 right after asking for the destruction, 3 after it, 4 after the world.
    const Case cases[] = {
        {Gone::AtTheEndOfTheFrame, {1, 2}, {1, 2, 3}},
        {Gone::AtOnce, {1}, {1, 2, 3}},
        {Gone::WithItsComponentOnly, {1, 2}, {1, 2, 3}},
        {Gone::WithTheWorld, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        const int name = static_cast<int>(c.gone);
        // The event is static, so handlers from the previous case would otherwise still be there,
        // holding references to vectors that no longer exist.
        LongLivedEvent().Clear();
        std::vector<int> heardByGone, heardByStaying, heardByFunction;
        LongLivedEvent().Subscribe([&](int v) { heardByFunction.push_back(v); });
        {
            // The inner block destroys the world before 4 is raised, so neither component may hear
            // it.
            World world;
            GameObject* doomed = GameObject::Create("Doomed");
            auto* subscriber = doomed->AddComponent<event_test::Subscriber>();
            subscriber->heard = &heardByGone;
            GameObject::Create("Staying")->AddComponent<event_test::Subscriber>()->heard = &heardByStaying;
            LongLivedEvent().Raise(1);
            // Destroy takes effect in the step, so 2 is still heard; DestroyImmediate cuts the
            // listener off before 2.
            if (c.gone == Gone::AtTheEndOfTheFrame) world.Destroy(doomed);
            if (c.gone == Gone::AtOnce) world.DestroyImmediate(doomed);
            if (c.gone == Gone::WithItsComponentOnly) world.Destroy(subscriber);
            LongLivedEvent().Raise(2);
            world.Step();
            LongLivedEvent().Raise(3);
        }
        LongLivedEvent().Raise(4);
        EXPECT_EQ(heardByGone, c.heardByGone) << name;
        EXPECT_EQ(heardByStaying, c.heardByStaying) << name;
        EXPECT_EQ(heardByFunction, (std::vector<int>{1, 2, 3, 4})) << "other handlers go on: " << name;
        LongLivedEvent().Subscribe([](int) {});
        // The two left are the recording function and the empty one just added; the entries of
        // both components are gone.
        EXPECT_EQ(LongLivedEvent().Count(), 2u) << "a new subscription drops the ended ones: " << name;
    }
    // Drops the last case's handler, which refers to locals of the loop.
    LongLivedEvent().Clear();
}

}  // namespace
}  // namespace engine
