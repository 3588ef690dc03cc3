// Counts the calls of operator new, so that a benchmark can report allocations in a frame.
#pragma once

#include <cstdint>

namespace tupsanor {

// On the calling thread, since the program began.
std::int64_t AllocationCount();

}  // namespace tupsanor
