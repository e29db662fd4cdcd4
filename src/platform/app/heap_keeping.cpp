#include "platform/app/heap_keeping.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's own headers
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepHeapBetweenFrames() {
#if defined(__GLIBC__)
  // Up to 256 MB free at the heap's top stays with the process, and each
  // growth takes 16 MB more than asked for.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 16 << 20);
#endif
}

}  // namespace platform
