#include "engine/platform/heap.h"

#include <malloc.h>

namespace Engine {

HeapUsage HeapUsage::Measure() {
    const struct mallinfo2 info = mallinfo2();
    return {info.uordblks + info.hblkhd, info.arena + info.hblkhd};
}

}  // namespace Engine
