#pragma once

namespace engine {

/// Checks of programmer errors (a dead Ref dereferenced, a component class that can't be made, no
/// running world). Bad data never reaches these: it gets a clear message at load instead.
///
/// INK_ASSERT is compiled in unless INKSTRIDE_CHECKED_ASSERTS is 0 (the Release build turns it
/// off; the test build and the debug build keep it on). A failed check calls the handler, which
/// by default writes one line naming the check and where it is, then aborts; a handler that
/// returns still ends in an abort, since the code after a check relies on it.
class Assert {
public:
    using Handler = void (*)(const char* condition, const char* message, const char* file, int line);

    /// Installs `handler` (nullptr: back to the default) and returns the one it replaces.
    static Handler SetHandler(Handler handler);
    [[noreturn]] static void Fail(const char* condition, const char* message, const char* file, int line);
};

}  // namespace engine

#ifndef INKSTRIDE_CHECKED_ASSERTS
#define INKSTRIDE_CHECKED_ASSERTS 1
#endif

#if INKSTRIDE_CHECKED_ASSERTS
#define INK_ASSERT(condition, message)                                                                       \
    ((condition) ? static_cast<void>(0) : ::engine::Assert::Fail(#condition, message, __FILE__, __LINE__))
#else
#define INK_ASSERT(condition, message) static_cast<void>(0)
#endif
