#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** A lock-free queue of stereo sample pairs for exactly one producer thread
    and one consumer thread. The producer never waits: what does not fit is
    dropped. */
class SamplePairQueue
{
public:
    struct Pair
    {
        float left, right;
    };

    explicit SamplePairQueue (int capacity);

    /** Producer: queues the pairs at first, first + stride, ... below
        numSamples, as many as fit. */
    void push (const double* left, const double* right, int numSamples, int first, int stride);

    /** Consumer: hands every queued pair to receive, oldest first. */
    template <typename Receive>
    void popAll (Receive&& receive)
    {
        const juce::AbstractFifo::ScopedRead read (fifo, fifo.getNumReady());
        read.forEach ([&] (int index)
                      { receive (pairs[static_cast<std::size_t> (index)]); });
    }

private:
    juce::AbstractFifo fifo;
    std::vector<Pair> pairs;
};
