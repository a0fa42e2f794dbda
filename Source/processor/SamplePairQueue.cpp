/*
 * Narrows strided stereo double samples to float pairs and writes them into a ring of slots whose
 * positions the AbstractFifo hands out.
 */
#include "SamplePairQueue.h"

SamplePairQueue::SamplePairQueue (int capacity)
    : fifo (capacity)
    , pairs (static_cast<std::size_t> (capacity))
{
}

void SamplePairQueue::push (const double* left, const double* right, int numSamples, int first, int stride)
{
    // Ceiling division counts first, first + stride, ... below numSamples: 10 samples from 1 with
    // stride 4 give (9 + 3) / 4 = 3, namely 1, 5 and 9. The write may grant fewer slots.
    const int wanted = first < numSamples ? (numSamples - first + stride - 1) / stride : 0;
    const juce::AbstractFifo::ScopedWrite write (fifo, wanted);

    int sample = first;
    write.forEach ([&] (int index)
                   {
                       pairs[static_cast<std::size_t> (index)] = { static_cast<float> (left[sample]), static_cast<float> (right[sample]) };
                       sample += stride; });
}
