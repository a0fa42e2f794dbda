#include "SpectrumAnalysis.h"

#include "FastDecibels.h"

#include <algorithm>
#include <cmath>

namespace
{
// The quietest level above the floor, as a gain.
constexpr float floorGain = 1.0e-5f;

// Stereo carries the same signal as Mid, so it takes Mid's results.
constexpr std::array<std::size_t, 4> analysedChannels { SpectrumAnalysis::left, SpectrumAnalysis::right, SpectrumAnalysis::mid, SpectrumAnalysis::side };
}

SpectrumAnalysis::SpectrumAnalysis()
{
    setSize (frameSize, windowType);
}

int SpectrumAnalysis::validWindowType (int index)
{
    return index >= 0 && index < juce::dsp::WindowingFunction<float>::numWindowingMethods ? index : 2;
}

bool SpectrumAnalysis::store (float leftSample, float rightSample)
{
    fifo[(std::size_t) writeIndex++] = { leftSample, rightSample };
    return writeIndex >= frameSize.hopSize();
}

void SpectrumAnalysis::setSize (const SpectrumFrameSize& newSize, int newWindowType)
{
    frameSize = newSize;
    windowType = validWindowType (newWindowType);
    fft = std::make_unique<juce::dsp::FFT> (frameSize.order);
    buildWindow();

    const auto size = (std::size_t) frameSize.size();
    const auto numPoints = (std::size_t) frameSize.numPoints();
    fifo.resize (size);
    transformInput.resize (size);
    transformOutput.resize (size);

    for (auto& channel : magnitudes)
        channel.resize (numPoints + 1);

    for (auto* perChannel : { &levels, &smoothedLevels })
        for (auto& channel : *perChannel)
            channel.resize (numPoints, floorDb);

    writeIndex = 0;
}

void SpectrumAnalysis::setWindowType (int newWindowType)
{
    windowType = validWindowType (newWindowType);
    buildWindow();
}

void SpectrumAnalysis::clear()
{
    std::fill (fifo.begin(), fifo.end(), std::complex<float> {});

    for (auto* perChannel : { &levels, &smoothedLevels })
        for (auto& channel : *perChannel)
            std::fill (channel.begin(), channel.end(), floorDb);

    writeIndex = 0;
}

void SpectrumAnalysis::buildWindow()
{
    const auto size = frameSize.size();
    window.resize ((std::size_t) size);

    using Window = juce::dsp::WindowingFunction<float>;
    Window::fillWindowingTables (window.data(), (std::size_t) size, (Window::WindowingMethod) windowType, true, 0.0f);

    // Scaling by the window's energy keeps the levels of one signal alike
    // across windows; the divisor keeps them alike across sizes.
    double energy = 0.0;
    for (const auto w : window)
        energy += (double) w * w;

    const auto divisor = (double) frameSize.gainDivisor;
    const auto gain = (float) ((double) size * size / (1024.0 * divisor * divisor * energy));

    for (auto& w : window)
        w *= gain;
}

void SpectrumAnalysis::transform()
{
    const auto size = (std::size_t) frameSize.size();

    for (std::size_t i = 0; i < size; ++i)
        transformInput[i] = fifo[i] * window[i];

    fft->perform (transformInput.data(), transformOutput.data(), false);

    // Bin k of a real signal's spectrum equals the conjugate of bin N - k, so
    // the left and right spectra separate out of the mixed one.
    const auto half = size / 2;
    const auto edgeScale = frameSize.binFactor / (float) size;
    const auto& z = transformOutput;

    for (std::size_t k = 0; k <= half; ++k)
    {
        const auto mirrored = z[(size - k) & (size - 1)];
        const auto a = z[k].real(), b = z[k].imag(), c = mirrored.real(), d = mirrored.imag();

        const auto leftRe = 0.5f * (a + c), leftIm = 0.5f * (b - d);
        const auto rightRe = 0.5f * (b + d), rightIm = 0.5f * (c - a);
        const auto midRe = 0.5f * (leftRe + rightRe), midIm = 0.5f * (leftIm + rightIm);
        const auto sideRe = 0.5f * (leftRe - rightRe), sideIm = 0.5f * (leftIm - rightIm);

        // Bins between count twice, for their mirror images; the first and
        // the last two count once. Half the rate's bin is scaled too, as the
        // display points just below half the rate read it.
        const auto scale = (k == 0 || k >= half - 1) ? edgeScale : 2.0f * edgeScale;

        magnitudes[left][k] = scale * std::sqrt (leftRe * leftRe + leftIm * leftIm);
        magnitudes[right][k] = scale * std::sqrt (rightRe * rightRe + rightIm * rightIm);
        magnitudes[mid][k] = scale * std::sqrt (midRe * midRe + midIm * midIm);
        magnitudes[side][k] = scale * std::sqrt (sideRe * sideRe + sideIm * sideIm);
    }
}

void SpectrumAnalysis::analyseFrame (const SpectrumSmoothing::Settings& settings, double sampleRate)
{
    displayMap.update (frameSize.numPoints(), frameSize.size(), sampleRate);
    transform();

    const auto keep = (float) std::exp (-1.0 / ((double) settings.averagingTime * sampleRate));

    for (const auto channel : analysedChannels)
        smooth (channel, keep, settings);

    levels[stereo] = levels[mid];
    smoothedLevels[stereo] = smoothedLevels[mid];

    startNextFrame();
}

void SpectrumAnalysis::smooth (std::size_t channel, float keep, const SpectrumSmoothing::Settings& settings)
{
    auto& level = levels[channel];
    auto& smoothed = smoothedLevels[channel];
    const auto& magnitude = magnitudes[channel];
    const auto numPoints = level.size();

    // The stored levels take a small share of the new magnitudes before
    // they are read back as the running average below.
    for (std::size_t i = 0; i < numPoints; ++i)
        level[i] = keep * level[i] + (1.0f - keep) * magnitude[i];

    const auto& points = displayMap.points();
    const auto weight = settings.averagingWeight;

    for (std::size_t i = 0; i < numPoints; ++i)
    {
        const auto& point = points[i];
        const auto bin = (std::size_t) point.bin;
        const auto current = point.lowerWeight * magnitude[bin] + point.upperWeight * magnitude[bin + 1];
        const auto average = level[i] > floorDb ? FastDecibels::gainFromDecibels (level[i]) : 0.0f;
        const auto mixed = weight * current + (1.0f - weight) * average;
        const auto target = std::min (mixed > floorGain ? FastDecibels::decibelsFromGain (mixed) : floorDb, 0.0f);

        const auto previous = smoothed[i];
        const auto coefficient = target > previous ? settings.attackCoefficient : settings.releaseCoefficient;
        smoothed[i] = previous + coefficient * (target - previous);
        level[i] = smoothed[i];
    }
}

void SpectrumAnalysis::startNextFrame()
{
    // Every frame holds the newest hop of samples followed by zeros.
    const auto hop = (std::ptrdiff_t) frameSize.hopSize();
    std::copy (fifo.begin() + hop, fifo.end(), fifo.begin());
    std::fill (fifo.end() - hop, fifo.end(), std::complex<float> {});
    writeIndex = 0;
}
