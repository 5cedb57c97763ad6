/*
 * Ends the run on a failed check: Fail calls the handler held in an atomic pointer, then aborts.
 */
#include "platform/core/Assert.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace engine {

namespace {
void DefaultHandler(const char* condition, const char* message, const char* file, int line) {
    Log::Error(std::string("check failed: ") + message + " (" + condition + ") at " + file + ":" +
               std::to_string(line));
}

std::atomic<Assert::Handler> g_handler{&DefaultHandler};
}  // namespace

Assert::Handler Assert::SetHandler(Handler handler) {
    // Null is swapped for the default, so the stored pointer is never null and Fail can call it
    // unchecked.
    return g_handler.exchange(handler ? handler : &DefaultHandler);
}

void Assert::Fail(const char* condition, const char* message, const char* file, int line) {
    g_handler.load()(condition, message, file, line);
    std::abort();
}

}  // namespace engine
