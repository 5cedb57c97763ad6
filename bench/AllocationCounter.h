#pragma once

#include <cstddef>

namespace bench {

/// Every allocation this benchmark program has made so far: a loop that leaves it unchanged
/// allocated nothing.
std::size_t Allocations();

}  // namespace bench
