/*
 * Keeps one lock-free flag, set by the handler that watchInterrupts() installs for SIGINT, SIGTERM
 * and SIGHUP, and hands it out read-only to code that polls it.
 */
#include "InterruptFlag.h"

#include <csignal>
#include <initializer_list>

namespace
{
std::atomic<bool> interrupted { false };

static_assert (std::atomic<bool>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

extern "C" void onInterrupt (int)
{
    // Nothing in this file clears the flag, so once raised it stays raised for the rest of the
    // process.
    interrupted.store (true);
}
} // namespace

const std::atomic<bool>& interruptFlag()
{
    return interrupted;
}

void watchInterrupts()
{
    for (auto signal : { SIGINT, SIGTERM, SIGHUP })
        std::signal (signal, onInterrupt);
}
