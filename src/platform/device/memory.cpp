/*
 * Returns free heap memory to the system under glibc; elsewhere it does nothing.
 */
#include "platform/device/memory.h"

#include <malloc.h>

namespace platform {

void releaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
