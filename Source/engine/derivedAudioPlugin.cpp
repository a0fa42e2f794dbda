#include "derivedAudioPlugin.h"

derivedAudioPlugin::derivedAudioPlugin()
{
    calculateCoefficients();
}

void derivedAudioPlugin::reserve (std::size_t maxFrames)
{
    constexpr std::size_t channels = 2;
    const auto internalFrames = coder::dsp::ConverterPairs::largestFactor() * maxFrames;
    gainedInput.reserve (channels * maxFrames);
    upsampled.reserve (channels * internalFrames);
    mixed.reserve (channels * internalFrames);
    converters.reserve (maxFrames);
}

void derivedAudioPlugin::propertyChanged (bool needsRedesign)
{
    // The value is stored before this call; the flags follow it, so the audio
    // thread never sees the announcement without the value.
    if (needsRedesign)
        coefficientsValid.store (false);

    if (initState == 1)
        propertiesChanged.store (true);
}

void derivedAudioPlugin::applyPropertyChanges()
{
    if (propertiesChanged.exchange (false) && ! coefficientsValid.load())
        calculateCoefficients();
}

void derivedAudioPlugin::resetImpl()
{
    activeSampleRate = sampleRate;

    lowpassFilter.reset();
    shelfFilter.reset();

    converters.resetState();

    // The delay the host is told of, and that a bypass keeps.
    latencySamples = coder::dsp::converterLatencyFrames (activeSampleRate);
    dryDelay.setLength (latencySamples);

    inputFifo.reset();
    resetRegulation();
    calculateCoefficients();
}

void derivedAudioPlugin::resetRegulation()
{
    regulatorGain = { 1.0, 1.0 };
    inputRmsState = { 0.0, 0.0 };
    outputRmsState = { 0.0, 0.0 };
    newInputRms = { 0.0, 0.0 };
    newOutputRms = { 0.0, 0.0 };
    limiterGain = { 1.0, 1.0 };
}

void derivedAudioPlugin::releaseConverters()
{
    converters.release();
}
