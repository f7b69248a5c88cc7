/*
 * Replaces the global new and delete with malloc and free, and adds one to the innermost open
 * scope's count for each allocation on its thread. With no scope open nothing is counted.
 */
#include "orvane/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long* counter = nullptr;

void* Allocate(std::size_t size) {
  if (counter) ++*counter;
  // malloc(0) may return null, which would look like a failure, so a request for zero bytes takes
  // one.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace Orvane::testing {

// An inner scope's allocations are not added to the outer one. Scopes must close in reverse order
// on the thread that opened them, or `counter` is left pointing at a dead scope.
AllocationScope::AllocationScope() : outer_(counter) { counter = &count_; }
AllocationScope::~AllocationScope() { counter = outer_; }

}  // namespace Orvane::testing
