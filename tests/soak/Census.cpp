/*
 * Takes one snapshot of the engine's live counters and the heap in use, for comparison with later
 * ones.
 */
#include "tests/soak/Census.h"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "engine/base/HandlerList.h"
#include "engine/scene/Object.h"
#include "engine/tasks/TaskState.h"

namespace soak {
namespace {

std::size_t HeapBytes() {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    // Sanitizers bring their own allocator, which glibc's figures do not cover.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that are mapped directly are not in the first figure, so the second adds them.
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace

Census Census::Take() {
    return {.objects = engine::Object::LiveCount(),
            .handlers = engine::HandlerList::AttachedCount(),
            .unfinishedTasks = engine::detail::TaskPromiseBase::unfinished,
            .heapKilobytes = static_cast<int>(HeapBytes() / 1024)};
}

}  // namespace soak
