/*
 * Replaces the global operator new and delete with versions built on malloc and aligned_alloc that
 * bump a shared atomic count while counting is on. An AllocationCounter resets the count and
 * switches counting on; its destructor switches it off, and count reads the total. The atomics are
 * relaxed, so allocations on any thread are counted but nothing else is ordered by them. Counters
 * do not nest: constructing one resets the shared count, and destroying any one stops counting.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<bool> counting { false };
std::atomic<std::size_t> allocations { 0 };

void* allocate (std::size_t size)
{
    if (counting.load (std::memory_order_relaxed))
        allocations.fetch_add (1, std::memory_order_relaxed);

    // A zero-size request becomes one byte, so new never returns null for it.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    if (counting.load (std::memory_order_relaxed))
        allocations.fetch_add (1, std::memory_order_relaxed);

    const auto align = static_cast<std::size_t> (alignment);
    // The size is rounded up to a multiple of the alignment; for example, 40 bytes at alignment 32
    // becomes 64.
    if (void* p = std::aligned_alloc (align, (size + align - 1) / align * align))
        return p;
    throw std::bad_alloc();
}
}

AllocationCounter::AllocationCounter()
{
    allocations.store (0);
    counting.store (true);
}

AllocationCounter::~AllocationCounter() { counting.store (false); }

std::size_t AllocationCounter::count() const { return allocations.load(); }

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }
// Every delete form calls free, since memory from both malloc and aligned_alloc is released with
// free.
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
