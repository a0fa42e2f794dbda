#pragma once

#include <atomic>

/** Raised by SIGINT, SIGTERM or SIGHUP once watchInterrupts() has run, so a
    render can stop between blocks and clean up instead of dying mid-write.
*/
const std::atomic<bool>& interruptFlag();

void watchInterrupts();
