#pragma once

#include <cstdint>

namespace Engine {

/// The allocator's figures, in bytes. Both are 0 under a sanitizer, which brings an allocator of its own.
struct HeapUsage {
    static HeapUsage Measure();

    uint64_t used = 0;
    /// What the allocator has taken from the system.
    uint64_t reserved = 0;
};

}  // namespace Engine
