#include "ConverterChoice.h"

#include "PolyphasePair.h"

#include <algorithm>
#include <iterator>

namespace coder::dsp
{
namespace
{
    /** Rates from 176.4 kHz up run unconverted: the copy is the whole conversion. */
    class HostRatePair final : public ConverterPair
    {
    public:
        void up (const array<double, 2>& input, array<double, 2>& output) override { output = input; }
        void down (const array<double, 2>& input, array<double, 2>& output) override { output = input; }
        void reserve (std::size_t) override {}
        void resetState() override {}
        void clearIfNotFinite() override {}
        void release() override {}
    };

    /** What the choice needs to know of a pair: how much it oversamples and
        delays, and how to build it. */
    struct PairDesign
    {
        std::size_t factor;
        int latencyFrames;
        std::unique_ptr<ConverterPair> (*make)();
    };

    template <std::size_t Factor, std::size_t TapsPerPhase, const std::array<double, Factor * TapsPerPhase>& Prototype>
    constexpr PairDesign polyphase { Factor,
                                     PolyphasePair<Factor, TapsPerPhase>::latencyFrames,
                                     []() -> std::unique_ptr<ConverterPair>
                                     { return std::make_unique<PolyphasePair<Factor, TapsPerPhase>> (Prototype); } };

    constexpr PairDesign hostRate { 1, 0, []() -> std::unique_ptr<ConverterPair>
                                    { return std::make_unique<HostRatePair>(); } };

    struct Choice
    {
        double hostRate;
        PairDesign design;
    };

    // Every host rate that runs oversampled, with its design. Other rates below
    // noConversionFrom (and NaN) use the first row; from there up nothing is
    // converted. Adding a rate is adding a row.
    constexpr Choice oversampledRates[] = {
        { 44100.0, polyphase<4, 36, dspcodegen::x4At44k> },
        { 48000.0, polyphase<4, 36, dspcodegen::x4At48k> },
        { 88200.0, polyphase<2, 14, dspcodegen::x2At88k> },
        { 96000.0, polyphase<2, 14, dspcodegen::x2At96k> },
    };
    constexpr double noConversionFrom = 176400.0;

    constexpr std::size_t hostRateChoice = std::size (oversampledRates);

    /** The row for a host rate, or hostRateChoice where nothing is converted. */
    std::size_t choiceFor (double rate)
    {
        for (std::size_t row = 0; row < std::size (oversampledRates); ++row)
            if (oversampledRates[row].hostRate == rate)
                return row;

        return rate >= noConversionFrom ? hostRateChoice : 0;
    }

    const PairDesign& designOf (std::size_t choice)
    {
        return choice == hostRateChoice ? hostRate : oversampledRates[choice].design;
    }
}

int converterLatencyFrames (double rate)
{
    return designOf (choiceFor (rate)).latencyFrames;
}

std::size_t oversamplingFactor (double rate)
{
    return designOf (choiceFor (rate)).factor;
}

ConverterPairs::ConverterPairs()
{
    for (std::size_t choice = 0; choice <= hostRateChoice; ++choice)
        pairs.push_back (designOf (choice).make());
}

ConverterPair& ConverterPairs::forRate (double rate)
{
    return *pairs[choiceFor (rate)];
}

std::size_t ConverterPairs::largestFactor()
{
    std::size_t largest = hostRate.factor;
    for (const auto& choice : oversampledRates)
        largest = std::max (largest, choice.design.factor);
    return largest;
}

void ConverterPairs::reserve (std::size_t hostFrames)
{
    for (auto& pair : pairs)
        pair->reserve (hostFrames);
}

void ConverterPairs::resetState()
{
    for (auto& pair : pairs)
        pair->resetState();
}

void ConverterPairs::clearIfNotFinite()
{
    for (auto& pair : pairs)
        pair->clearIfNotFinite();
}

void ConverterPairs::release()
{
    std::for_each (pairs.rbegin(), pairs.rend(), [] (auto& pair)
                   { pair->release(); });
}
}
