/*
 * Checks the engine bridge: initialiseEngine, prepareEngine, processEntryPoint and releaseEngine,
 * and the onParamChangeListener that writes parameter values into derivedAudioPlugin properties.
 * BridgedEngine owns the persistent data, the stack data that points at it and a listener over
 * that stack data, and sets the engine up at 48000 Hz. A parameter change sets propertiesChanged,
 * and changes that need a redesign also clear coefficientsValid. The next processEntryPoint
 * applies them. Results are compared with a separate derivedAudioPlugin driven directly through
 * resetImpl and stepImpl.
 */
#include "EngineBridge.h"
#include "onParamChangeListener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace
{
/** An engine reached only through the bridge, as the processor holds it. */
struct BridgedEngine
{
    BridgedEngine()
    {
        // Initialising comes before preparing; the sample rate is set only in the second call.
        initialiseEngine (&stackData);
        prepareEngine (&stackData, 48000.0);
    }

    derivedAudioPlugin& engine() { return state->instance; }

    // Declaration order sets construction order: state must exist before stackData takes its
    // pointer, and stackData before listener takes its address.
    std::unique_ptr<SorvanePluginPersistentData> state = std::make_unique<SorvanePluginPersistentData>();
    SorvanePluginStackData stackData { state.get() };
    onParamChangeListener listener { &stackData };
};

std::vector<double> ramp (int n, double scale)
{
    std::vector<double> samples (static_cast<std::size_t> (n));
    for (int i = 0; i < n; ++i)
        samples[static_cast<std::size_t> (i)] = scale * std::sin (0.01 * i);
    return samples;
}

TEST (EngineBridge, ConstructionLeavesTheEngineReadyWithItsOwnDefaults)
{
    BridgedEngine bridged;
    auto& engine = bridged.engine();
    EXPECT_TRUE (engine.instanceConstructed);
    EXPECT_FALSE (engine.released);
    // initState is 1 after setup. Release sets it to 2, and a processing call starting from 0
    // leaves it at 1.
    EXPECT_EQ (engine.initState.load(), 1);
    EXPECT_TRUE (engine.setupDone);
    EXPECT_FALSE (engine.propertiesChanged.load());
    EXPECT_EQ (engine.rmsSmoother.load(), 0.98);
    EXPECT_EQ (engine.limiterRelease.load(), 0.2);
}

TEST (EngineBridge, EachParameterReachesItsProperty)
{
    const struct
    {
        const char* id;
        float value;
        // Reads the stored value as a double. Bypass's 0.4 reads back as 1.0, and rms_smoother
        // expects double(0.9f) because float 0.9 is not exactly the double 0.9.
        std::function<double (derivedAudioPlugin&)> property;
        double expected;
        // True when the change must leave coefficientsValid false; only input and output gain keep
        // the design.
        bool redesigns;
    } cases[] = {
        { "input", -6.0f, [] (auto& e)
          { return e.inputGainDb.load(); },
          -6.0,
          false },
        { "output", 3.0f, [] (auto& e)
          { return e.outputGainDb.load(); },
          3.0,
          false },
        { "cutoff", 1000.0f, [] (auto& e)
          { return e.lowpassCutoffHz.load(); },
          1000.0,
          true },
        { "feedback_param_db", 9.5f, [] (auto& e)
          { return e.feedbackDb.load(); },
          9.5,
          true },
        { "highshelf", 900.0f, [] (auto& e)
          { return e.shelfFrequencyHz.load(); },
          900.0,
          true },
        { "boost_db", 1.5f, [] (auto& e)
          { return e.shelfBoostDb.load(); },
          1.5,
          true },
        { "bypass", 0.4f, [] (auto& e)
          { return double (e.bypass.load()); },
          1.0,
          true },
        { "approach", 1.0f, [] (auto& e)
          { return double (e.approach.load()); },
          1.0,
          true },
        { "enable_fc", 1.0f, [] (auto& e)
          { return double (e.enableFc.load()); },
          1.0,
          true },
        { "Regulate", 0.0f, [] (auto& e)
          { return double (e.regulate.load()); },
          0.0,
          true },
        { "focus", 2.0f, [] (auto& e)
          { return e.focusDb.load(); },
          2.0,
          true },
        { "width", 4.0f, [] (auto& e)
          { return e.widthDb.load(); },
          4.0,
          true },
        { "wetdry", 60.0f, [] (auto& e)
          { return e.wetDryPercent.load(); },
          60.0,
          true },
        { "peak_smoother", 0.5f, [] (auto& e)
          { return e.peakSmoother.load(); },
          0.5,
          true },
        { "rms_smoother", 0.9f, [] (auto& e)
          { return e.rmsSmoother.load(); },
          double (0.9f),
          true },
        { "limiter_release", 0.125f, [] (auto& e)
          { return e.limiterRelease.load(); },
          0.125,
          true },
    };

    // Each case uses a fresh engine so an earlier case's flags cannot leak into it.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        BridgedEngine bridged;
        bridged.listener.parameterChanged (c.id, c.value);
        EXPECT_EQ (c.property (bridged.engine()), c.expected);
        EXPECT_TRUE (bridged.engine().propertiesChanged.load());
        EXPECT_EQ (bridged.engine().coefficientsValid.load(), ! c.redesigns);
    }
}

TEST (EngineBridge, SettingsTheEngineDoesNotUseChangeNothing)
{
    // Unknown IDs, a wrong-case ID and an empty ID must change nothing. The checks use the
    // defaults of 700 Hz cutoff and 0 dB input.
    for (const char* id : { "fft_size", "windowWidth", "CUTOFF", "" })
    {
        SCOPED_TRACE (id);
        BridgedEngine bridged;
        auto& engine = bridged.engine();
        const bool valid = engine.coefficientsValid.load();
        bridged.listener.parameterChanged (id, 3.0f);
        EXPECT_FALSE (engine.propertiesChanged.load());
        EXPECT_EQ (engine.coefficientsValid.load(), valid);
        EXPECT_EQ (engine.lowpassCutoffHz.load(), 700.0);
        EXPECT_EQ (engine.inputGainDb.load(), 0.0);
    }
}

TEST (EngineBridge, AnalysisBlockSettingsOnlyAskForARedesign)
{
    for (const char* id : { "block_size", "overlap" })
    {
        SCOPED_TRACE (id);
        BridgedEngine bridged;
        // These IDs store no property this code reads back; only the two flags are checked.
        bridged.listener.parameterChanged (id, 1024.0f);
        EXPECT_TRUE (bridged.engine().propertiesChanged.load());
        EXPECT_FALSE (bridged.engine().coefficientsValid.load());
    }
}

TEST (EngineBridge, ManyChangesAreAppliedOnceAtTheNextCall)
{
    BridgedEngine bridged;
    for (float cutoff : { 800.0f, 900.0f, 1000.0f })
        bridged.listener.parameterChanged ("cutoff", cutoff);

    auto samples = ramp (64, 0.1);
    int n = 64, outLeft = 0, outRight = 0;
    // The arguments are the frame count, then pointer and size for left in, right in, left out and
    // right out. Here all of them share one buffer.
    processEntryPoint (&bridged.stackData, n, samples.data(), &n, samples.data(), &n, samples.data(), &outLeft, samples.data(), &outRight);

    EXPECT_FALSE (bridged.engine().propertiesChanged.load());
    EXPECT_TRUE (bridged.engine().coefficientsValid.load());

    // The design in use is the one for the last value.
    derivedAudioPlugin reference;
    // The reference is designed directly at the last cutoff and the same rate, so equal
    // coefficients show that only the last change took effect.
    reference.lowpassCutoffHz = 1000.0;
    reference.sampleRate = 48000.0;
    reference.resetImpl();
    for (std::size_t i = 0; i < bridged.engine().lowpassCoeffs.size(); ++i)
        EXPECT_EQ (bridged.engine().lowpassCoeffs[i], reference.lowpassCoeffs[i]);
}

/** The bridge hands both channels to one engine step and back, unchanged in between. */
TEST (EngineBridge, ProcessesLikeTheEngineStep)
{
    BridgedEngine bridged;
    derivedAudioPlugin reference;
    // The reference keeps its state across the four block sizes, just as the bridged engine does,
    // so each block continues the same stream.
    reference.sampleRate = 48000.0;
    reference.resetImpl();

    for (int n : { 512, 1, 4096, 31 })
    {
        SCOPED_TRACE (n);
        auto left = ramp (n, 0.5), right = ramp (n, -0.25);

        // An n×2 array with one column per channel, the layout stepImpl takes.
        coder::array<double, 2> in, out;
        in.set_size (static_cast<std::size_t> (n), 2);
        std::copy (left.begin(), left.end(), in.column (0));
        std::copy (right.begin(), right.end(), in.column (1));
        reference.stepImpl (in, out);

        int leftSize = 0, rightSize = 0;
        // Processing is in place: left and right are both input and output, which the comparison
        // reads back.
        processEntryPoint (&bridged.stackData, n, left.data(), &n, right.data(), &n, left.data(), &leftSize, right.data(), &rightSize);

        ASSERT_EQ (leftSize, n);
        ASSERT_EQ (rightSize, n);
        for (int i = 0; i < n; ++i)
        {
            ASSERT_EQ (left[static_cast<std::size_t> (i)], out (static_cast<std::size_t> (i), 0));
            ASSERT_EQ (right[static_cast<std::size_t> (i)], out (static_cast<std::size_t> (i), 1));
        }
    }
}

TEST (EngineBridge, WritesNoMoreFramesThanItWasGiven)
{
    const struct
    {
        double frameCount;
        int expected;
    } cases[] = { { 0.5, 0 }, { 0.0, 0 }, { -3.0, 0 }, { std::nan (""), 0 }, { 7.9, 7 }, { 8.0, 8 }, { 1e12, 8 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.frameCount);
        BridgedEngine bridged;
        std::vector<double> in (8, 0.25), outLeft (16, 99.0), outRight (16, 99.0);
        int n = 8, leftSize = -1, rightSize = -1;
        processEntryPoint (&bridged.stackData, c.frameCount, in.data(), &n, in.data(), &n, outLeft.data(), &leftSize, outRight.data(), &rightSize);

        EXPECT_EQ (leftSize, c.expected);
        EXPECT_EQ (rightSize, c.expected);
        // The outputs are 16 long and prefilled with 99, so the element just past the written
        // count reveals any overrun.
        EXPECT_EQ (outLeft[static_cast<std::size_t> (c.expected)], 99.0);
        EXPECT_EQ (outRight[static_cast<std::size_t> (c.expected)], 99.0);
    }
}

TEST (EngineBridge, ReleaseEndsTheInstance)
{
    BridgedEngine bridged;
    releaseEngine (&bridged.stackData);
    EXPECT_TRUE (bridged.engine().released);
    EXPECT_EQ (bridged.engine().initState.load(), 2);
}

/** The first call sets the engine up on the audio thread while a parameter
    changes on another: the thread sanitizer sees any plain value they share. */
TEST (EngineBridge, FirstUseOnTheAudioThreadRacesNoParameterChange)
{
    BridgedEngine bridged;
    // Resetting to 0 makes the audio thread's first processEntryPoint do the setup.
    bridged.engine().initState = 0;
    std::atomic<bool> changing { false }, processed { false };

    std::thread audio ([&]
                       {
                           auto samples = ramp (64, 0.1);
                           // The audio thread waits until changes have started, so its first call
                           // overlaps them.
                           while (! changing.load())
                               std::this_thread::yield();
                           int n = 64, outLeft = 0, outRight = 0;
                           processEntryPoint (&bridged.stackData, n, samples.data(), &n, samples.data(), &n, samples.data(), &outLeft, samples.data(), &outRight);
                           processed = true; });

    // Every change from here on is unordered with the audio thread's first call.
    float cutoff = 800.0f;
    changing = true;
    // do-while makes at least one change, and changes keep coming until the audio call ends.
    do
        bridged.listener.parameterChanged ("cutoff", cutoff += 1.0f);
    while (! processed.load());
    audio.join();

    EXPECT_EQ (bridged.engine().initState.load(), 1);
}
}
