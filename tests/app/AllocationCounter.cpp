#include "tests/app/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// Plain and constant-initialised, so that counting never allocates itself.
thread_local long allocations = 0;

}  // namespace

namespace app_tests {

AllocationCounter::AllocationCounter() : start_(allocations) {}

long AllocationCounter::count() const {
    return allocations - start_;
}

}  // namespace app_tests

// Every other form of new and delete of the standard library ends in these, or in the aligned ones, which
// keep their own pair.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
// The forms that return null rather than throw are replaced too, so that all of them free alike.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
