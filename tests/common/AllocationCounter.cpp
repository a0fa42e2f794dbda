#include "AllocationCounter.h"

#include <cerrno>
#include <cstdlib>
#include <pthread.h>

// Everything a real-time path must not do goes through the C library, whoever
// asks: operator new, the framework's HeapBlock (malloc, calloc, realloc) and
// every mutex. The test binary that links this file takes those entry points
// over and counts the calls a counting thread makes. Under a sanitizer the
// sanitizer owns the allocator; it reports allocations through its hooks.

namespace
{
thread_local int countingDepth = 0;
thread_local std::size_t allocations = 0;
thread_local std::size_t locks = 0;

void noteAllocation()
{
    if (countingDepth > 0)
        ++allocations;
}
} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizers own the allocator and report allocations through their
// hooks. Their own pthread_mutex_lock must see every lock, so locks stay
// uncounted there.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, std::size_t), void (*) (const volatile void*));

namespace
{
// Both hooks are required, or neither is installed.
void onAllocation (const volatile void*, std::size_t) { noteAllocation(); }
void onRelease (const volatile void*) {}
[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (onAllocation, onRelease);
} // namespace

bool AllocationCounter::seesLocks() { return false; }

#else

extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);
    void __libc_free (void*);

    void* malloc (std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* p, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_realloc (p, size);
    }

    void* memalign (std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        if (alignment % sizeof (void*) != 0 || (alignment & (alignment - 1)) != 0)
            return EINVAL;

        void* p = __libc_memalign (alignment, size);
        if (p == nullptr)
            return ENOMEM;

        *result = p;
        return 0;
    }

    void free (void* p) noexcept { __libc_free (p); }
}

// The C library's own entry behind pthread_mutex_lock, under its other name.
__asm__(".symver glibcMutexLock, __pthread_mutex_lock@GLIBC_2.2.5");
extern "C" int glibcMutexLock (pthread_mutex_t*);

extern "C" int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
{
    if (countingDepth > 0)
        ++locks;
    return glibcMutexLock (mutex);
}

bool AllocationCounter::seesLocks() { return true; }

#endif

AllocationCounter::AllocationCounter()
    : startAllocations (allocations)
    , startLocks (locks)
{
    ++countingDepth;
}

AllocationCounter::~AllocationCounter() { --countingDepth; }
std::size_t AllocationCounter::count() const { return allocations - startAllocations; }
std::size_t AllocationCounter::lockCount() const { return locks - startLocks; }
