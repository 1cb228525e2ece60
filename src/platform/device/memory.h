#pragma once

namespace platform {

/// Asks the allocator to hand the memory that is free back to the system.
void releaseFreeMemory();

}  // namespace platform
