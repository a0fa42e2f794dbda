#include "JuceOversamplingPeer.h"

#include <juce_dsp/juce_dsp.h>

struct JuceOversamplingPeer::Impl
{
    Impl (double rate, int maximumBlockSize)
        : oversampling (2, 2, juce::dsp::Oversampling<double>::filterHalfBandFIREquiripple, true, true)
    {
        oversampling.initProcessing (static_cast<size_t> (maximumBlockSize));

        const double internalRate = 4.0 * rate;
        auto shelf = juce::dsp::IIR::Coefficients<double>::makeHighShelf (internalRate, 4 * 1094.4, 0.5, juce::Decibels::decibelsToGain (2.0));
        auto lowpass = juce::dsp::IIR::Coefficients<double>::makeLowPass (internalRate, 4 * 700.0);
        for (int channel = 0; channel < 2; ++channel)
        {
            shelves[channel].coefficients = shelf;
            lowpasses[channel].coefficients = lowpass;
        }
    }

    void process (double* left, double* right, int frames)
    {
        double* channels[] = { left, right };
        juce::dsp::AudioBlock<double> block (channels, 2, static_cast<size_t> (frames));
        auto up = oversampling.processSamplesUp (block);

        auto* l = up.getChannelPointer (0);
        auto* r = up.getChannelPointer (1);
        const double direct = juce::Decibels::decibelsToGain (-0.78 * 2.0);
        const double cross = juce::Decibels::decibelsToGain (-6.0);
        const double wet = 1.0, dry = 0.0;

        for (size_t i = 0; i < up.getNumSamples(); ++i)
        {
            const double dl = shelves[0].processSample (l[i]);
            const double dr = shelves[1].processSample (r[i]);
            const double cl = lowpasses[0].processSample (l[i]) * cross;
            const double cr = lowpasses[1].processSample (r[i]) * cross;
            const double xl = direct * dl + cr;
            const double xr = direct * dr + cl;
            const double mid = 0.5 * (xl + xr);
            const double side = 0.5 * (xl - xr);
            l[i] = wet * (mid + side) + dry * l[i];
            r[i] = wet * (mid - side) + dry * r[i];
        }

        oversampling.processSamplesDown (block);
    }

    juce::dsp::Oversampling<double> oversampling;
    juce::dsp::IIR::Filter<double> shelves[2], lowpasses[2];
};

JuceOversamplingPeer::JuceOversamplingPeer (double rate, int maximumBlockSize)
    : impl (std::make_unique<Impl> (rate, maximumBlockSize)) {}
JuceOversamplingPeer::~JuceOversamplingPeer() = default;

void JuceOversamplingPeer::process (double* left, double* right, int frames) { impl->process (left, right, frames); }
