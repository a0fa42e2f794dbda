#pragma once

#include "SpectrumDisplayMap.h"
#include "SpectrumFrameSize.h"
#include "SpectrumSmoothing.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <complex>
#include <memory>
#include <vector>

/** The analysis behind the spectrum display. It collects sample pairs and,
    each time a hop of new pairs is complete, turns them into smoothed levels
    in dB at the display points, for the five channels Stereo, L, R, Mid and
    Side. One complex transform per frame serves all five: left and right go
    in as its real and imaginary parts, and the spectra of the others are sums
    of theirs. Not thread-safe; its owner locks around it.
*/
class SpectrumAnalysis
{
public:
    enum Channel
    {
        stereo,
        left,
        right,
        mid,
        side,
        numChannels
    };

    static constexpr float floorDb = -100.0f;

    SpectrumAnalysis();

    /** Stores one pair; true when that completed a frame, which must then be
        analysed before the next pair. */
    bool store (float leftSample, float rightSample);

    /** Analyses the completed frame and starts the next one. */
    void analyseFrame (const SpectrumSmoothing::Settings&, double sampleRate);

    /** Changes the transform size and window. The samples and levels that
        fit are kept; new display points start at the floor. */
    void setSize (const SpectrumFrameSize&, int windowType);

    /** Changes the window; the history stays. */
    void setWindowType (int windowType);

    /** Forgets all samples and levels. */
    void clear();

    const SpectrumFrameSize& getFrameSize() const { return frameSize; }
    int getWindowType() const { return windowType; }
    const std::vector<float>& getLevels (int channel) const { return levels[(std::size_t) channel]; }

    /** Window indices outside the framework's eight methods mean Hann. */
    static int validWindowType (int index);

private:
    void buildWindow();
    void transform();
    void smooth (std::size_t channel, float keep, const SpectrumSmoothing::Settings&);
    void startNextFrame();

    SpectrumFrameSize frameSize = SpectrumFrameSize::forOrder (SpectrumFrameSize::defaultOrder);
    int windowType = 2;
    std::unique_ptr<juce::dsp::FFT> fft;

    // The window with the frame's gain folded in.
    std::vector<float> window;

    // Left in the real part, right in the imaginary part.
    std::vector<std::complex<float>> fifo, transformInput, transformOutput;
    int writeIndex = 0;

    // Bins 0 to N/2 per channel; Stereo and Mid share theirs.
    std::array<std::vector<float>, numChannels> magnitudes;
    std::array<std::vector<float>, numChannels> levels, smoothedLevels;
    SpectrumDisplayMap displayMap;
};
