#pragma once
// Counts the heap allocations this thread makes while a scope is open, through
// the replaced global operator new of the framework's test binary.

namespace Orvane::testing {

class AllocationScope {
 public:
  AllocationScope();
  ~AllocationScope();
  AllocationScope(const AllocationScope&) = delete;
  AllocationScope& operator=(const AllocationScope&) = delete;
  long Count() const { return count_; }

 private:
  long count_ = 0;
  long* outer_;
};

}  // namespace Orvane::testing
