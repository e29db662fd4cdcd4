#pragma once
// The C library gives freed memory back to the system as soon as the top of its
// heap is free, and takes large blocks from the system one by one. A frame that
// frees and then allocates the same few megabytes again (the software
// renderer's vertex and bin buffers) then pays for fresh, zeroed pages every
// frame: a fifth of a frame's time in page faults. The windowed runner keeps
// the heap it has instead.
namespace platform {

void KeepHeapBetweenFrames();

}  // namespace platform
