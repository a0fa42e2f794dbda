#pragma once

#include "DryDelay.h"
#include "InputFifo.h"
#include "TwoChannelBiquad.h"
#include "converters/ConverterChoice.h"

#include <array>
#include <atomic>
#include <cstdint>

static_assert (std::atomic<double>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
               "properties cross threads without locks");

/** The cross-mix engine: every piece of DSP state of the stereo processor.

    Properties are written by the parameter listener on any thread and read by
    the audio thread at block boundaries, so each is a single atomic value.
    Everything else belongs to the audio thread. */
class derivedAudioPlugin
{
public:
    using array = coder::array<double, 2>;
    using Coefficients = TwoChannelBiquad::Coefficients;

    derivedAudioPlugin();

    /** Designs both biquads from the current properties at `activeSampleRate`. */
    void calculateCoefficients();

    /** Takes the host rate, restarts every used filter, converter, the FIFO and
        the regulation from silence, and designs the coefficients. */
    void resetImpl();

    /** One block: n frames by 2 channels in, n frames by 2 channels out. */
    void stepImpl (const array& input, array& output);

    /** Sizes every working array for blocks of up to `maxFrames`, so that the
        audio thread never allocates for blocks that fit. */
    void reserve (std::size_t maxFrames);

    /** Called after a property was stored: announces it to the audio thread. */
    void propertyChanged (bool needsRedesign);

    /** At a block boundary: redesigns if a property that needs it has changed. */
    void applyPropertyChanges();

    /** The level regulation and limiter: measures the gained input against the
        down-converted block and regulates the block in place. */
    void regulateLevels (const array& levelReference, array& output);

    /** Releases the converters in the reverse order of their construction. */
    void releaseConverters();

    // Life cycle
    bool released = true;
    // Set up on the audio thread at first use, read by the parameter listener on any thread.
    std::atomic<std::int32_t> initState { 0 };
    bool setupDone = false;
    std::atomic<bool> propertiesChanged { false };
    double sampleRate = 44100.0;
    std::int32_t latencySamples = 0;

    /** Bypass for the next steps whatever the property says: the host's own
        bypass. Audio thread only. */
    bool hostBypass = false;

    // Properties
    std::atomic<double> inputGainDb { 0.0 };
    std::atomic<double> lowpassCutoffHz { 700.0 };
    std::atomic<double> shelfFrequencyHz { 950.0 };
    std::atomic<double> feedbackDb { 6.0 };
    std::atomic<bool> bypass { false };
    std::atomic<bool> approach { false };
    std::atomic<double> shelfBoostDb { 2.0 };
    std::atomic<bool> enableFc { false };
    std::atomic<double> focusDb { 0.0 };
    std::atomic<double> widthDb { 0.0 };
    std::atomic<double> outputGainDb { 0.0 };
    std::atomic<double> wetDryPercent { 100.0 };
    std::atomic<bool> regulate { true };
    std::atomic<double> peakSmoother { 0.9 };
    std::atomic<double> rmsSmoother { 0.98 };
    std::atomic<double> limiterRelease { 0.2 };
    double activeSampleRate = 44100.0;

    // Filters
    TwoChannelBiquad lowpassFilter;
    TwoChannelBiquad shelfFilter;

    // One up/down pair per host rate that oversamples
    coder::dsp::ConverterPairs converters;

    InputFifo inputFifo;
    DryDelay dryDelay;

    // Constants
    const double outputTrimDb = 0.22;
    std::atomic<bool> coefficientsValid { false };
    const double regulateMaxDb = 12.0;
    const double regulateMinDb = -12.0;
    const double limiterCeiling = 1.0;

    // Level regulation, one value per channel
    std::array<double, 2> outputRmsState { 0.0, 0.0 };
    std::array<double, 2> newInputRms { 0.0, 0.0 };
    std::array<double, 2> newOutputRms { 0.0, 0.0 };
    Coefficients lowpassCoeffs {};
    Coefficients shelfCoeffs {};
    std::array<double, 2> regulatorGain { 1.0, 1.0 };
    std::array<double, 2> inputRmsState { 0.0, 0.0 };
    std::array<double, 2> limiterGain { 1.0, 1.0 };

    bool instanceConstructed = false;

private:
    struct BlockGains;

    void processPiece (const array& input, array& output);
    void crossMix (const array& up, array& mixed, const BlockGains& gains);
    void resetNonFiniteStates();
    void resetRegulation();

    // Per-block working arrays, kept so that processing does not allocate.
    array gainedInput;
    array upsampled;
    array mixed;
    array pieceInput;
    array pieceOutput;
};
