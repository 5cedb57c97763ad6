/*
 * Checks that using an empty or dead Ref trips its check, and what the check handler then does.
 * One test swaps in a handler that throws, so the failure can be caught in-process; the last keeps
 * the default handler and expects the process to die.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// A type of its own, so the catch below cannot mistake another runtime_error for a failed check.
struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns a failed check into an exception, so a test can see it without the process ending.
struct ThrowingChecks {
    ThrowingChecks() {
        previous = Assert::SetHandler(
            [](const char*, const char* message, const char*, int) { throw CheckFailed(message); });
    }
    // Puts the earlier handler back even when an ASSERT leaves the test early.
    ~ThrowingChecks() { Assert::SetHandler(previous); }
    Assert::Handler previous;
};

}  // namespace

TEST(AssertTest, ChecksAreCompiledIntoTheTestBuild) {
    EXPECT_EQ(INKSTRIDE_CHECKED_ASSERTS, 1);
}

TEST(AssertTest, UsingARefToADestroyedObjectIsCaughtByItsCheck) {
    ThrowingChecks checks;
    World world;
    GameObject* target = GameObject::Create("Target");
    Ref<GameObject> ref(target);
    EXPECT_EQ(ref->Name(), "Target");
    world.Destroy(target);
    // Destroy only marks the object; the step completes the destruction, after which the Ref reads
    // as none.
    world.Step();
    ASSERT_FALSE(ref);
    try {
        (void)ref->Name();
        FAIL() << "a dead Ref was dereferenced without its check firing";
    } catch (const CheckFailed& failed) {
        EXPECT_EQ(std::string(failed.what()), "dereferencing a Ref that reads as none");
    }
}

TEST(AssertTest, TheDefaultHandlerNamesTheCheckAndEndsTheProgram) {
    Ref<GameObject> none;
    // The pattern accepts any path and line number in Ref.h, so edits to that header don't break
    // the test.
    EXPECT_DEATH((void)none->Name(),
                 "check failed: dereferencing a Ref that reads as none \\(p\\) at .*Ref.h:[0-9]+");
}
