#pragma once

namespace app_tests {

/// Counts the allocations that the calling thread makes while it lives (this test program replaces the
/// global operator new to count them; other threads are not counted).
class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    /// How many allocations the thread made since this counter was made.
    long count() const;

private:
    long start_;
};

}  // namespace app_tests
