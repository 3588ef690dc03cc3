/*
 * Replaces the global operator new and delete with malloc and free, counting each thread's
 * allocations separately.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t count = 0;
}

std::int64_t tupsanor::AllocationCount() { return count; }

// The sanitizers bring an operator new of their own.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
  ++count;
  // malloc(0) may return null, which would look like exhaustion, so an empty request asks for one
  // byte.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif
