#pragma once

namespace soak {

/// What the process holds on to right now.
struct Census {
    static Census Take();

    int objects = 0;
    int handlers = 0;
    int unfinishedTasks = 0;
    int heapKilobytes = 0;
};

}  // namespace soak
