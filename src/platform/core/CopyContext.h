#pragma once

#include <cstdint>

#include "platform/core/Object.h"

namespace engine {

/// Passed to field copies during Instantiate: redirects references that point inside the copied tree.
class CopyContext {
public:
    explicit CopyContext(uint64_t stamp) : _stamp(stamp) {}

    /// The copy of `source` when it belongs to the tree being copied, otherwise `source` itself.
    Object* Remap(Object* source) const {
        return source && source->_copyStamp == _stamp ? source->_copyTarget : source;
    }

    static void Mark(Object& source, Object& copy, uint64_t stamp) {
        source._copyStamp = stamp;
        source._copyTarget = &copy;
    }

private:
    uint64_t _stamp;
};

}  // namespace engine
