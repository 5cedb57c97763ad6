#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

// Every allocation of this program passes through here, so a loop can tell whether it allocated.
namespace {
std::size_t g_allocations = 0;
}

std::size_t bench::Allocations() {
    return g_allocations;
}

// GCC pairs the inlined operator new with these free() calls and warns; they are the matching pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
