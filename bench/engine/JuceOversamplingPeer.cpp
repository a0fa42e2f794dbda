/*
 * Runs the peer through a hidden Impl, so the header needs no JUCE headers. Impl builds JUCE
 * oversampling with enough doubling stages for the factor, only when the factor is above 1, and
 * one shelf and one lowpass biquad per channel. process scales by the input gain, upsamples and
 * runs crossMix at the internal rate. It then downsamples back into the caller's buffers and
 * applies the output gain.
 */
#include "JuceOversamplingPeer.h"

#include <juce_dsp/juce_dsp.h>

namespace
{
// Returns the smallest s with 2^s ≥ factor: 4 gives 2, 2 gives 1 and 1 gives 0.
std::size_t stagesFor (std::size_t factor)
{
    std::size_t stages = 0;
    while ((std::size_t { 1 } << stages) < factor)
        ++stages;
    return stages;
}

juce::dsp::IIR::Coefficients<double>::Ptr coefficientsOf (const std::array<double, 6>& c)
{
    // The reference-counted Ptr takes ownership; the arguments go in the order b0, b1, b2, a0, a1,
    // a2.
    return new juce::dsp::IIR::Coefficients<double> (c[0], c[1], c[2], c[3], c[4], c[5]);
}
}

struct JuceOversamplingPeer::Impl
{
    Impl (const Settings& s, int maximumBlockSize)
        : settings (s)
    {
        if (const auto stages = stagesFor (s.factor); stages > 0)
        {
            oversampling = std::make_unique<juce::dsp::Oversampling<double>> (2, stages, juce::dsp::Oversampling<double>::filterHalfBandFIREquiripple, true, false);
            // Must run before process, with the largest block it will see.
            oversampling->initProcessing (static_cast<size_t> (maximumBlockSize));
        }

        for (int channel = 0; channel < 2; ++channel)
        {
            shelves[channel].coefficients = coefficientsOf (s.shelf);
            lowpasses[channel].coefficients = coefficientsOf (s.lowpass);
        }
    }

    void process (double* left, double* right, int frames)
    {
        double* channels[] = { left, right };
        juce::dsp::AudioBlock<double> block (channels, 2, static_cast<size_t> (frames));
        block.multiplyBy (settings.inputGain);

        // internal holds factor × frames samples when oversampling; otherwise it is the caller's
        // block itself.
        auto internal = oversampling != nullptr ? oversampling->processSamplesUp (block) : block;
        crossMix (internal);

        if (oversampling != nullptr)
            oversampling->processSamplesDown (block);

        block.multiplyBy (settings.outputGain);
    }

    void crossMix (juce::dsp::AudioBlock<double>& internal)
    {
        auto* l = internal.getChannelPointer (0);
        auto* r = internal.getChannelPointer (1);
        const auto& s = settings;

        for (size_t i = 0; i < internal.getNumSamples(); ++i)
        {
            const double dl = shelves[0].processSample (l[i]);
            const double dr = shelves[1].processSample (r[i]);
            // Both filters read the same unfiltered sample; l[i] is only overwritten after the
            // mix.
            const double cl = lowpasses[0].processSample (l[i]) * s.cross;
            const double cr = lowpasses[1].processSample (r[i]) * s.cross;
            const double xl = s.direct * dl + cr;
            const double xr = s.direct * dr + cl;
            const double mid = 0.5 * (xl + xr) * s.focus;
            const double side = 0.5 * (xl - xr) * s.width;
            // The dry path mixes in the unfiltered internal sample.
            l[i] = s.wet * (mid + side) + s.dry * l[i];
            r[i] = s.wet * (mid - side) + s.dry * r[i];
        }
    }

    Settings settings;
    std::unique_ptr<juce::dsp::Oversampling<double>> oversampling;
    juce::dsp::IIR::Filter<double> shelves[2], lowpasses[2];
};

JuceOversamplingPeer::JuceOversamplingPeer (const Settings& settings, int maximumBlockSize)
    : impl (std::make_unique<Impl> (settings, maximumBlockSize)) {}
JuceOversamplingPeer::~JuceOversamplingPeer() = default;

void JuceOversamplingPeer::process (double* left, double* right, int frames) { impl->process (left, right, frames); }
