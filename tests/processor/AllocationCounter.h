#pragma once

#include <cstddef>

/** Counts the allocations made through the global operator new while a scope
    is alive, on any thread. The test binary replaces operator new for it. */
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    std::size_t count() const;
};
