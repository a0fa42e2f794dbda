#pragma once

#include <cstddef>

/** Counts the heap allocations (malloc, calloc, realloc and the aligned forms,
    so operator new and the framework's containers alike) and the mutex locks
    made by the current thread while a scope is alive. Takes over those entry
    points of the C library in the test binary that links it. */
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    std::size_t count() const;
    std::size_t lockCount() const;

    /** False under the thread sanitizer, which must see every lock itself. */
    static bool seesLocks();

    AllocationCounter (const AllocationCounter&) = delete;
    AllocationCounter& operator= (const AllocationCounter&) = delete;

private:
    std::size_t startAllocations, startLocks;
};
