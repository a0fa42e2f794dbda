/*
 * Checks the polyphase sample-rate converter designs and their streaming implementations.
 * designs() lists each prototype with its factor, centre tap, stated DC excess and factories for
 * the up and down converters. The tests check the tap symmetry and band structure, the response at
 * design points and across the stopband, and agreement with the direct-form reference for any
 * block split. They also check the pair delay, the DC gain and the phase bookkeeping. The last
 * test checks that a moved-from Array is left empty and can be used again.
 */
#include "EngineTestSupport.h"
#include "converters/SampleRateConverters.h"

#include <gtest/gtest.h>

#include <complex>
#include <functional>
#include <memory>
#include <optional>

using namespace engine_test;
using namespace coder::dspcodegen;

namespace
{
constexpr double pi = 3.14159265358979323846;

using Step = std::function<void (const Array&, Array&)>;

struct Design
{
    const char* name;
    std::vector<double> prototype;
    std::size_t factor;
    std::size_t centre;
    // For example, 2.3e-7 at factor 4 means the taps sum to 4 × 1.00000023.
    std::optional<double> dcExcess; // prototype sum = factor (1 + dcExcess), where stated
    std::function<Step()> makeUp;
    std::function<Step()> makeDown;
};

template <typename Converter, const auto& Prototype>
Step makeStep()
{
    // The converter is held by shared_ptr, so copies of the returned std::function share one
    // converter and its state.
    auto converter = std::make_shared<Converter> (Prototype);
    return [converter] (const Array& in, Array& out)
    { converter->step (in, out); };
}

template <typename P>
std::vector<double> toVector (const P& p)
{
    return { p.begin(), p.end() };
}

std::vector<Design> designs()
{
    using namespace coder::dsp;
    // The x2 96k design states no DC excess, so the sum check is skipped for it.
    return {
        { "x4 44.1k", toVector (x4At44k), 4, 70, 2.3e-7, makeStep<SampleRateConverter, x4At44k>, makeStep<c_SampleRateConverter, x4At44k> },
        { "x4 48k", toVector (x4At48k), 4, 70, 2.3e-7, makeStep<SampleRateConverter, x4At48k>, makeStep<c_SampleRateConverter, x4At48k> },
        { "x2 88.2k", toVector (x2At88k), 2, 13, 9.4e-8, makeStep<b_SampleRateConverter, x2At88k>, makeStep<d_SampleRateConverter, x2At88k> },
        { "x2 96k", toVector (x2At96k), 2, 13, std::nullopt, makeStep<b_SampleRateConverter, x2At96k>, makeStep<d_SampleRateConverter, x2At96k> },
    };
}

const Design& design (const char* name)
{
    // Built on the first call and kept, so the returned references stay valid.
    static const auto all = designs();
    for (const auto& d : all)
        if (std::string (d.name) == name)
            return d;
    // An unknown name throws, so a mistyped design name fails the test instead of returning
    // nothing.
    throw std::out_of_range (name);
}

// Gain relative to DC at a frequency given as a fraction of the host rate.
double relativeGainDb (const Design& d, double fractionOfHostRate)
{
    std::complex<double> sum = 0.0;
    double dc = 0.0;
    for (std::size_t n = 0; n < d.prototype.size(); ++n)
    {
        // The prototype runs at factor times the host rate, so the host fraction is divided by the
        // factor. At factor 4, half the host rate gives w = π/4.
        const double w = 2.0 * pi * fractionOfHostRate / static_cast<double> (d.factor);
        sum += d.prototype[n] * std::polar (1.0, -w * static_cast<double> (n));
        dc += d.prototype[n];
    }
    // Divides by the tap sum, which is the DC gain, so 0 dB means the same gain as at DC.
    return 20.0 * std::log10 (std::abs (sum) / dc);
}

Stereo impulse (std::size_t frames)
{
    Stereo s { Channel (frames, 0.0), Channel (frames, 0.0) };
    s.left[0] = 1.0;
    s.right[0] = 1.0;
    return s;
}

// Fresh converters on every call. Internal is reused between the 64-frame blocks and holds factor
// times as many frames.
Stereo throughPair (const Design& d, const Stereo& input)
{
    auto up = d.makeUp();
    auto down = d.makeDown();
    Array internal;
    return runInBlocks (input, { 64 }, [&] (const Array& in, Array& out)
                        {
                                up (in, internal);
                                down (internal, out); });
}
}

TEST (ConverterDesigns, AreSymmetricNyquistFiltersWithTheStatedDcGain)
{
    for (const auto& d : designs())
    {
        SCOPED_TRACE (d.name);
        const auto& h = d.prototype;
        double sum = 0.0;
        for (std::size_t n = 0; n < h.size(); ++n)
        {
            sum += h[n];
            // A symmetric design has 2·centre + 1 taps, for example 141 for centre 70. Any tap
            // past that must be zero.
            if (n > 2 * d.centre)
            {
                EXPECT_EQ (h[n], 0.0) << n;
                continue;
            }
            EXPECT_EQ (h[n], h[2 * d.centre - n]) << n;

            const auto distance = n > d.centre ? n - d.centre : d.centre - n;
            // Taps a whole number of factors from the centre are 0, and the centre itself is
            // exactly 1. This is why the centre phase passes samples unchanged, as a later test
            // shows.
            if (distance % d.factor == 0)
            {
                EXPECT_EQ (h[n], distance == 0 ? 1.0 : 0.0) << n;
            }
        }
        if (d.dcExcess)
        {
            // sum / factor - 1 is the excess, checked to within 5e-9.
            EXPECT_NEAR (sum / static_cast<double> (d.factor) - 1.0, *d.dcExcess, 0.05e-7);
        }
    }
}

TEST (ConverterDesigns, SiblingDesignsDifferByLittle)
{
    const auto maxTapDifference = [] (const Design& a, const Design& b)
    { return maxAbsDifference (a.prototype, b.prototype); };

    EXPECT_LE (maxTapDifference (design ("x4 44.1k"), design ("x4 48k")), 1.3e-5);
    EXPECT_LE (maxTapDifference (design ("x2 88.2k"), design ("x2 96k")), 0.0025);
}

TEST (ConverterDesigns, FrequencyResponseMatchesTheDesignPoints)
{
    struct Point
    {
        const char* design;
        double fraction, expectedDb, toleranceDb;
    };
    const Point points[] = {
        { "x4 44.1k", 0.4105, -0.01, 0.01 },
        { "x4 44.1k", 0.430, -0.1, 0.05 },
        { "x4 44.1k", 0.4825, -3.0, 0.3 },
        { "x4 44.1k", 0.5, -6.02, 0.05 },
        { "x4 44.1k", 0.572, -40.0, 2.0 },
        { "x4 48k", 0.4825, -3.0, 0.3 },
        { "x4 48k", 0.5, -6.02, 0.05 },
        { "x4 48k", 0.572, -40.0, 2.0 },
        { "x2 88.2k", 0.335, -0.1, 0.05 },
        { "x2 88.2k", 0.4585, -3.0, 0.3 },
        { "x2 88.2k", 0.5, -6.02, 0.05 },
        { "x2 88.2k", 0.6685, -40.0, 2.0 },
        { "x2 96k", 0.340, -0.1, 0.05 },
        { "x2 96k", 0.4595, -3.0, 0.3 },
        { "x2 96k", 0.5, -6.02, 0.05 },
        { "x2 96k", 0.6635, -40.0, 2.0 },
    };
    for (const auto& p : points)
    {
        SCOPED_TRACE (std::string (p.design) + " at " + std::to_string (p.fraction));
        EXPECT_NEAR (relativeGainDb (design (p.design), p.fraction), p.expectedDb, p.toleranceDb);
    }

    // A single mistyped tap lifts the stopband far above these floors.
    struct Stopband
    {
        const char* design;
        double from, worstDb;
    };
    for (const auto& s : { Stopband { "x4 44.1k", 0.65, -124.0 }, Stopband { "x4 48k", 0.65, -124.0 }, Stopband { "x2 88.2k", 0.8, -140.0 }, Stopband { "x2 96k", 0.8, -129.0 } })
    {
        SCOPED_TRACE (s.design);
        const auto& d = design (s.design);
        const double top = static_cast<double> (d.factor) / 2.0;
        double worst = -400.0;
        // Scans from the stopband start up to factor / 2, the prototype's Nyquist in host-rate
        // units, in steps of 0.0005. The worst value starts at -400 so the first real gain
        // replaces it, and the floor allows 0.5 dB of slack.
        for (double f = s.from; f <= top; f += 0.0005)
            worst = std::max (worst, relativeGainDb (d, f));
        EXPECT_LE (worst, s.worstDb + 0.5);
    }
}

// Every converter, driven as one block, sample by sample and in uneven splits
// (empty blocks among them), against the plain direct-form sums.
TEST (Converters, MatchTheDirectFormReferenceHoweverTheStreamIsSplit)
{
    // The first split is longer than the 701 frames, so the input goes in as one block. The zeros
    // put empty blocks into the stream.
    const std::vector<std::vector<std::size_t>> splits = { { 100000 }, { 1 }, { 1, 7, 64, 3, 200, 2, 31 }, { 5 }, { 0, 9, 0, 0, 40 } };
    const auto input = noise (701, 7);

    for (const auto& d : designs())
    {
        const auto upLeft = referenceInterpolate (d.prototype, d.factor, input.left);
        const auto upRight = referenceInterpolate (d.prototype, d.factor, input.right);
        // The decimator is fed the reference interpolator's output, so its check does not depend
        // on the interpolator being tested.
        const Stereo internal { upLeft, upRight };
        const auto downLeft = referenceDecimate (d.prototype, d.factor, upLeft);
        const auto downRight = referenceDecimate (d.prototype, d.factor, upRight);

        for (const auto& split : splits)
        {
            SCOPED_TRACE (std::string (d.name) + ", first block " + std::to_string (split[0]));

            // The init-capture makes a new converter for each split, so no state carries between
            // runs.
            const auto up = runInBlocks (input, split, [step = d.makeUp()] (const Array& in, Array& out)
                                         { step (in, out); });
            EXPECT_LE (maxAbsDifference (up.left, upLeft), 1e-14);
            EXPECT_LE (maxAbsDifference (up.right, upRight), 1e-14);

            const auto down = runInBlocks (internal, split, [step = d.makeDown()] (const Array& in, Array& out)
                                           { step (in, out); });
            EXPECT_LE (maxAbsDifference (down.left, downLeft), 1e-14);
            EXPECT_LE (maxAbsDifference (down.right, downRight), 1e-14);
        }
    }
}

TEST (Converters, UpDownPairImpulseResponseIsCentredOnThePairDelay)
{
    struct Case
    {
        const char* design;
        std::size_t delay;
        double centre, neighbours;
    };
    for (const auto& c : { Case { "x4 44.1k", 35, 0.96414, 0.03530 }, Case { "x2 88.2k", 13, 0.91585, 0.07714 } })
    {
        SCOPED_TRACE (c.design);
        const auto out = throughPair (design (c.design), impulse (80));
        // The pair delay is 35 for x4 and 13 for x2, the same latencies the engine reports at
        // those factors.
        EXPECT_NEAR (out.left[c.delay], c.centre, 5e-6);
        EXPECT_NEAR (out.left[c.delay - 1], c.neighbours, 5e-6);
        EXPECT_NEAR (out.left[c.delay + 1], c.neighbours, 5e-6);
        // Every tap pair is mirrored around the delay to within 1e-15, so the pair adds no phase
        // distortion.
        for (std::size_t k = 1; k <= c.delay; ++k)
            EXPECT_NEAR (out.left[c.delay - k], out.left[c.delay + k], 1e-15) << k;
    }
}

TEST (Converters, ConstantInputSettlesToTheProductOfTheDcGains)
{
    for (const auto& [name, expected] : { std::pair { "x4 44.1k", 1.0000005 }, std::pair { "x2 88.2k", 1.0000002 } })
    {
        SCOPED_TRACE (name);
        Stereo ones { Channel (400, 1.0), Channel (400, 1.0) };
        const auto out = throughPair (design (name), ones);
        // The pair's DC gain is roughly the square of one design's. For x4, (1 + 2.3e-7)² ≈
        // 1.00000046, which is about 1.0000005.
        EXPECT_NEAR (out.left.back(), expected, 0.5e-7);
        EXPECT_EQ (out.left.back(), out.right.back());
    }
}

TEST (Converters, CentrePhaseOfTheInterpolatorCarriesTheInputExactly)
{
    struct Case
    {
        const char* design;
        std::size_t phase, delay;
    };
    const auto input = noise (300, 3);
    for (const auto& c : { Case { "x4 44.1k", 2, 17 }, Case { "x4 48k", 2, 17 }, Case { "x2 88.2k", 1, 6 }, Case { "x2 96k", 1, 6 } })
    {
        SCOPED_TRACE (c.design);
        const auto& d = design (c.design);
        const auto up = runInBlocks (input, { 1, 13, 100 }, [step = d.makeUp()] (const Array& in, Array& out)
                                     { step (in, out); });
        for (std::size_t j = c.delay; j < input.frames(); ++j)
            ASSERT_EQ (up.left[d.factor * j + c.phase], input.left[j - c.delay]) << j;
    }
}

TEST (Converters, BlockLengthsMapByTheFactorAndTheDecimatorPhaseCycles)
{
    coder::dsp::SampleRateConverter up (x4At44k);
    coder::dsp::c_SampleRateConverter down (x4At44k);
    Array one (1, 2), internal, out;
    one (0, 0) = 0.5;
    one (0, 1) = -0.5;

    up.step (one, internal);
    // One frame in gives four internal frames, and decimating those four gives one frame back.
    EXPECT_EQ (internal.size (0), 4u);

    down.step (internal, out);
    EXPECT_EQ (out.size (0), 1u);
    EXPECT_EQ (down.getStage().currentPhase(), 3u);

    // Three samples short of a cycle: the first completes an output, then none.
    Array three (3, 2);
    std::fill (three.begin(), three.end(), 0.0);
    down.step (three, out);
    EXPECT_EQ (out.size (0), 1u);
    EXPECT_EQ (down.getStage().currentPhase(), 2u);
}

// A moved-from block must not claim frames it no longer has storage for.
TEST (CoderArray, AMovedFromArrayIsEmptyAndCanBeRefilled)
{
    for (const bool byAssignment : { false, true })
    {
        SCOPED_TRACE (byAssignment ? "move assignment" : "move construction");
        Array source (5, 2);
        std::fill (source.begin(), source.end(), 0.5);

        std::optional<Array> destination;
        if (byAssignment)
        {
            // The destination already holds a 1 by 1 array, so assignment must replace existing
            // storage rather than fill empty storage.
            destination.emplace (1, 1);
            *destination = std::move (source);
        }
        else
        {
            destination.emplace (std::move (source));
        }

        EXPECT_EQ (destination->size (0), 5u);
        EXPECT_EQ ((*destination) (4, 1), 0.5);

        // After the move both dimensions are zero and begin equals end, so no frames are claimed
        // without storage behind them.
        EXPECT_EQ (source.size (0), 0u);
        EXPECT_EQ (source.size (1), 0u);
        EXPECT_TRUE (source.empty());
        EXPECT_EQ (source.begin(), source.end());

        // Resizing the moved-from array must give usable storage that can be written and read
        // back.
        source.set_size (3, 2);
        std::fill (source.begin(), source.end(), -1.0);
        EXPECT_EQ (source (2, 1), -1.0);
    }
}
