/*
 * Runs one audio block through the engine. stepImpl cuts blocks longer than the FIFO capacity into
 * pieces. processPiece sends each piece through the input FIFO, the dry delay, the up-converter,
 * the cross-mix kernel, the down-converter, optional regulation and the final trim. BlockGains
 * reads every atomic property once per piece, so all samples of a piece share one set of settings.
 */
#include "CrossMixKernel.h"
#include "EngineMath.h"
#include "derivedAudioPlugin.h"

#include <algorithm>
#include <cmath>

using namespace engine_math;

namespace
{

void multiply (const derivedAudioPlugin::array& source, double gain, derivedAudioPlugin::array& destination)
{
    destination.set_size (source.size (0), source.size (1));
    std::transform (source.begin(), source.end(), destination.begin(), [gain] (double x)
                    { return x * gain; });
}

// Copies count frames of both channels from row first of source to row at of destination; neither
// array is resized, so both must already be large enough.
void copyRows (const derivedAudioPlugin::array& source, std::size_t first, std::size_t count, derivedAudioPlugin::array& destination, std::size_t at)
{
    for (std::size_t channel = 0; channel < 2; ++channel)
        std::copy_n (source.column (channel) + first, count, destination.column (channel) + at);
}
}

/** The per-block scalars, computed once from the properties. */
struct derivedAudioPlugin::BlockGains
{
    double input, cross, direct, focus, width, wet, dry, trimAndOutput;
    bool bypass, regulate;

    // Worked values: feedbackDb 6 gives cross = 10^(-6/20) ≈ 0.501, and shelfBoostDb 10 gives
    // direct = 10^(-7.8/20) ≈ 0.407.
    explicit BlockGains (const derivedAudioPlugin& e)
        : input (dbToGain (e.inputGainDb.load()))
        , cross (dbToGain (-(e.feedbackDb.load() + eps)))
        , direct (dbToGain (-(0.78 * e.shelfBoostDb.load() + eps)))
        , focus (dbToGain (e.focusDb.load()))
        , width (dbToGain (e.widthDb.load()))
        , bypass (e.bypass.load() || e.hostBypass)
        , regulate (e.regulate.load())
    {
        // Equal-power crossfade, normalised so the weights never sum above one.
        const double theta = (e.wetDryPercent.load() / 100.0) * (pi / 2.0);
        // At 50 %, theta is pi/4 and sin and cos are both 0.707, so norm is 1.414 and wet = dry =
        // 0.5; at 0 % or 100 % the sum is exactly one, leaving norm at 1 with one weight 1 and the
        // other 0.
        const double norm = std::max (std::sin (theta) + std::cos (theta), 1.0);
        wet = std::sin (theta) / norm;
        dry = std::cos (theta) / norm;

        // Regulation keeps the level; without it a deeper trim offsets the boost.
        const double trimDb = regulate ? e.outputTrimDb : 2.85 * e.outputTrimDb;
        // Without regulation, an outputTrimDb of 2 becomes a 5.7 dB cut, and the output gain
        // multiplies on top of that.
        trimAndOutput = dbToGain (-trimDb) * dbToGain (e.outputGainDb.load());
    }
};

void derivedAudioPlugin::stepImpl (const array& input, array& output)
{
    const auto frames = input.size (0);

    // Longer blocks than the FIFO holds go through in pieces, so nothing is dropped.
    if (frames <= static_cast<std::size_t> (InputFifo::capacity))
    {
        processPiece (input, output);
        return;
    }

    output.set_size (frames, 2);
    // With capacity C, a block of 2C + 1 frames goes through as pieces of C, C and 1 frames, each
    // written back at its own offset.
    for (std::size_t first = 0; first < frames; first += InputFifo::capacity)
    {
        const auto count = std::min (frames - first, static_cast<std::size_t> (InputFifo::capacity));
        pieceInput.set_size (count, 2);
        copyRows (input, first, count, pieceInput, 0);
        processPiece (pieceInput, pieceOutput);
        copyRows (pieceOutput, 0, count, output, first);
    }
}

void derivedAudioPlugin::processPiece (const array& input, array& output)
{
    const auto frames = input.size (0);
    if (frames == 0)
    {
        output.set_size (0, 2);
        return;
    }

    // The piece that comes out is as long as the one that went in, or zeros of that length when
    // too little is buffered.
    inputFifo.writeThenRead (input, output);

    const BlockGains gains (*this);
    multiply (output, gains.input, gainedInput);

    // Bypassed, the dry signal comes out as late as the processed one would.
    dryDelay.process (output, gains.bypass);
    if (gains.bypass)
        return;

    auto& pair = converters.forRate (activeSampleRate);
    pair.up (gainedInput, upsampled);
    crossMix (upsampled, mixed, gains);
    pair.down (mixed, output);

    if (gains.regulate)
        regulateLevels (gainedInput, output);

    for (auto& sample : output)
        sample *= gains.trimAndOutput;

    // Runs after every piece that is not bypassed, so a non-finite filter, converter or regulator
    // state is cleared before the next piece instead of being carried on.
    resetNonFiniteStates();
}

void derivedAudioPlugin::crossMix (const array& up, array& mix, const BlockGains& gains)
{
    const auto samples = up.size (0);
    mix.set_size (samples, 2);

    shelfFilter.prepareForBlock();
    lowpassFilter.prepareForBlock();

    // Mid = (L + R) / 2 times focus, side = (L - R) / 2 times width, each side
    // wet (mid +- side): the same-side and other-side weights of that matrix.
    const double mid = gains.wet * 0.5 * gains.focus;
    const double side = gains.wet * 0.5 * gains.width;
    const CrossMixGains kernelGains { gains.direct, gains.cross, mid + side, mid - side, gains.dry };

    crossMixBlock (up.column (0), up.column (1), samples, shelfFilter, shelfCoeffs, lowpassFilter, lowpassCoeffs, kernelGains, mix.column (0), mix.column (1));
}

void derivedAudioPlugin::resetNonFiniteStates()
{
    shelfFilter.resetIfNotFinite();
    lowpassFilter.resetIfNotFinite();

    converters.clearIfNotFinite();

    const auto finite = [] (const std::array<double, 2>& pair)
    { return std::isfinite (pair[0]) && std::isfinite (pair[1]); };
    if (! (finite (inputRmsState) && finite (outputRmsState) && finite (regulatorGain) && finite (limiterGain)))
        resetRegulation();
}
