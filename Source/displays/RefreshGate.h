#pragma once

#include <juce_core/juce_core.h>

/** Lets a 16 ms timer act at most once per 16 ms, by the system's
    millisecond counter (which, unlike the wall clock, never steps back). */
class RefreshGate
{
public:
    bool pass()
    {
        const auto now = juce::Time::getMillisecondCounter();
        if (now - last < 16)
            return false;

        last = now;
        return true;
    }

private:
    juce::uint32 last = 0;
};
