#include "derivedAudioPlugin.h"

derivedAudioPlugin::derivedAudioPlugin()
{
    calculateCoefficients();
}

void derivedAudioPlugin::reserve (std::size_t maxFrames)
{
    constexpr std::size_t channels = 2, largestFactor = 4;
    gainedInput.reserve (channels * maxFrames);
    upsampled.reserve (channels * largestFactor * maxFrames);
    mixed.reserve (channels * largestFactor * maxFrames);

    up4x44k.reserve (maxFrames);
    up4x48k.reserve (maxFrames);
    up2x88k.reserve (maxFrames);
    up2x96k.reserve (maxFrames);
    down4x44k.reserve (4 * maxFrames);
    down4x48k.reserve (4 * maxFrames);
    down2x88k.reserve (2 * maxFrames);
    down2x96k.reserve (2 * maxFrames);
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

    up4x44k.resetState();
    up4x48k.resetState();
    up2x88k.resetState();
    up2x96k.resetState();
    down4x44k.resetState();
    down4x48k.resetState();
    down2x88k.resetState();
    down2x96k.resetState();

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
    down2x96k.release();
    down2x88k.release();
    down4x48k.release();
    down4x44k.release();
    up2x96k.release();
    up2x88k.release();
    up4x48k.release();
    up4x44k.release();
}
