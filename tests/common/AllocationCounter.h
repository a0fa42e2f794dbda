#pragma once

#include <cstddef>

/** Counts heap allocations made by the current thread while a scope is alive.
    Replaces the global operator new of the test binary that links it. */
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    std::size_t count() const;

    AllocationCounter (const AllocationCounter&) = delete;
    AllocationCounter& operator= (const AllocationCounter&) = delete;

private:
    std::size_t startCount;
};
