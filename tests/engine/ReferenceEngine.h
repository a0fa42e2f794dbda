/*
 * A slow reference for the engine's block algorithm: input gain, optional bypass, upsampling,
 * shelf and lowpass filters with crossfeed, mid/side scaling, wet/dry mix, downsampling, optional
 * level regulation, then trim and output gain. It reads every setting and coefficient from the
 * engine it wraps, at each block, and keeps its own filter states, converter histories and
 * regulation gains. The converters keep the whole stream's history and recompute every output from
 * it, so cost grows with stream length; this is meant for short test signals.
 */
#pragma once

#include "EngineTestSupport.h"
#include "converters/ConverterDesigns.h"
#include "derivedAudioPlugin.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine_test
{
/** The block algorithm written the plain way: whole-stream direct-form
        converters, one biquad call per sample, each stage in its own loop.
        It takes its coefficients and settings from an engine that has just
        been reset, and then keeps its own state. */
class ReferenceEngine
{
public:
    /* The rate picks the converter: 48 kHz uses ×4, 88.2 and 96 kHz use ×2, 176.4 kHz and above
       skip conversion, and any other rate, such as 44.1 or 22.05 kHz, uses the 44.1 kHz ×4 design. */
    explicit ReferenceEngine (const derivedAudioPlugin& settings)
        : e (settings)
    {
        const double rate = settings.activeSampleRate;
        if (rate == 48000.0)
            choose (coder::dspcodegen::x4At48k, 4);
        else if (rate == 88200.0)
            choose (coder::dspcodegen::x2At88k, 2);
        else if (rate == 96000.0)
            choose (coder::dspcodegen::x2At96k, 2);
        else if (rate >= 176400.0)
            factor = 1;
        else
            choose (coder::dspcodegen::x4At44k, 4);
    }

    /* Splits the stream into blocks of `blockSize`, the last one shorter: 1000 frames at 256
       become 256, 256, 256 and 232. */
    Stereo process (const Stereo& input, std::size_t blockSize)
    {
        Stereo out;
        for (std::size_t first = 0; first < input.frames(); first += blockSize)
        {
            const auto n = std::min (blockSize, input.frames() - first);
            Stereo block { Channel (input.left.begin() + long (first), input.left.begin() + long (first + n)),
                           Channel (input.right.begin() + long (first), input.right.begin() + long (first + n)) };
            const auto result = step (block);
            out.left.insert (out.left.end(), result.left.begin(), result.left.end());
            out.right.insert (out.right.end(), result.right.begin(), result.right.end());
        }
        return out;
    }

private:
    static constexpr double eps = std::numeric_limits<double>::epsilon();
    static double db (double x) { return std::pow (10.0, x / 20.0); }

    template <typename P>
    void choose (const P& p, std::size_t f)
    {
        prototype.assign (p.begin(), p.end());
        factor = f;
    }

    Stereo step (const Stereo& x)
    {
        const auto n = x.frames();
        Stereo xg = x;
        for (auto* c : { &xg.left, &xg.right })
            for (auto& v : *c)
                v *= db (e.inputGainDb.load());

        /* Bypass returns the input without its gain and without advancing any filter, converter or
           regulation state. */
        if (e.bypass.load())
            return x;

        Stereo u = upsample (xg);

        /* `eps` sits inside the exponent, so a 0 dB setting gives a gain just under 1. */
        const double cross = db (-(e.feedbackDb.load() + eps));
        const double direct = db (-(0.78 * e.shelfBoostDb.load() + eps));
        Stereo d { biquad (e.shelfCoeffs, u.left, shelfState[0]), biquad (e.shelfCoeffs, u.right, shelfState[1]) };
        Stereo c { biquad (e.lowpassCoeffs, u.left, lowpassState[0]), biquad (e.lowpassCoeffs, u.right, lowpassState[1]) };

        /* Since sin + cos is at least 1 over 0..π/2, `norm` makes wet + dry equal 1: at 50 %, θ =
           π/4 and wet = dry = 0.5. */
        const double theta = (e.wetDryPercent.load() / 100.0) * (3.14159265358979323846 / 2.0);
        const double norm = std::max (std::sin (theta) + std::cos (theta), 1.0);
        const double wet = std::sin (theta) / norm, dry = std::cos (theta) / norm;

        Stereo z { Channel (u.frames()), Channel (u.frames()) };
        for (std::size_t i = 0; i < u.frames(); ++i)
        {
            /* Crossfeed: each side adds the other channel's lowpassed signal to its own shelved
               one. */
            const double xl = direct * d.left[i] + c.right[i] * cross;
            const double xr = direct * d.right[i] + c.left[i] * cross;
            const double m = 0.5 * (xl + xr) * db (e.focusDb.load());
            const double s = 0.5 * (xl - xr) * db (e.widthDb.load());
            z.left[i] = wet * (m + s) + dry * u.left[i];
            z.right[i] = wet * (m - s) + dry * u.right[i];
        }

        /* Downsampling returns exactly `n` frames per channel, the input block's length. */
        Stereo y = downsample (z, n);

        if (e.regulate.load())
            regulate (xg, y);

        /* Without regulation the trim is applied 2.85 times as strongly in dB. */
        const double trim = e.regulate.load() ? db (-e.outputTrimDb) : db (-2.85 * e.outputTrimDb);
        for (auto* ch : { &y.left, &y.right })
            for (auto& v : *ch)
                v *= trim * db (e.outputGainDb.load());
        return y;
    }

    Stereo upsample (const Stereo& xg)
    {
        if (factor == 1)
            return xg;

        Stereo z;
        for (std::size_t ch = 0; ch < 2; ++ch)
        {
            auto& history = ch == 0 ? upLeft : upRight;
            const auto& in = ch == 0 ? xg.left : xg.right;
            auto& out = ch == 0 ? z.left : z.right;
            for (double v : in)
            {
                /* The history keeps every input sample since the start; j is the index of the
                   newest one. */
                history.push_back (v);
                const auto j = history.size() - 1;
                for (std::size_t i = 0; i < factor; ++i)
                {
                    double sum = 0.0;
                    /* This is `referenceInterpolate`'s sum for output L·j + i, evaluated one input
                       sample at a time. */
                    for (std::size_t k = 0; k * factor + i < prototype.size() && k <= j; ++k)
                        sum += prototype[factor * k + i] * history[j - k];
                    out.push_back (sum);
                }
            }
        }
        return z;
    }

    Stereo downsample (const Stereo& z, std::size_t n)
    {
        if (factor == 1)
            return z;

        Stereo y;
        for (std::size_t ch = 0; ch < 2; ++ch)
        {
            auto& history = ch == 0 ? downLeft : downRight;
            const auto& in = ch == 0 ? z.left : z.right;
            auto& out = ch == 0 ? y.left : y.right;
            /* Earlier blocks added L samples per output frame, so start / L is the index of the
               first new output: at ×4 after two 256-frame blocks, m runs from 512 to 767. */
            const auto start = history.size();
            history.insert (history.end(), in.begin(), in.end());
            for (std::size_t m = start / factor; m < start / factor + n; ++m)
            {
                double sum = 0.0;
                for (std::size_t k = 0; k < prototype.size() && k <= factor * m; ++k)
                    sum += prototype[k] / double (factor) * history[factor * m - k];
                out.push_back (sum);
            }
        }
        return y;
    }

    /* Transposed direct form II using c[0], c[1] and c[2] as feed-forward terms and c[4] and c[5]
       as feedback, with the two state values in `s` carried across calls. */
    static Channel biquad (const derivedAudioPlugin::Coefficients& c, const Channel& in, std::array<double, 2>& s)
    {
        Channel out (in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
        {
            out[i] = c[0] * in[i] + s[0];
            s[0] = c[1] * in[i] + s[1] - c[4] * out[i];
            s[1] = c[2] * in[i] - c[5] * out[i];
        }
        return out;
    }

    /* For each channel, smooths input and output RMS, derives a target gain from their ratio and
       half the change in crest factor, clamps it to ±12 dB, smooths it with the peak smoother,
       then applies a peak limiter. */
    void regulate (const Stereo& xg, Stereo& y)
    {
        const double alpha = e.rmsSmoother.load(), beta = e.peakSmoother.load(), rho = e.limiterRelease.load();
        std::array<double, 2> newIn {}, newOut {};
        for (std::size_t ch = 0; ch < 2; ++ch)
        {
            const auto& in = ch == 0 ? xg.left : xg.right;
            auto& out = ch == 0 ? y.left : y.right;
            const auto rms = [] (const Channel& v)
            {
                double s = 0.0;
                for (double a : v)
                    s += a * a;
                /* An empty channel gives 0 / 0 here, a NaN. */
                return std::sqrt (s / double (v.size()));
            };
            const auto peak = [] (const Channel& v)
            {
                double p = 0.0;
                for (double a : v)
                    p = std::max (p, std::abs (a));
                return p;
            };
            const double rin = rms (in), rout = rms (out), pin = peak (in), pout = peak (out);
            newIn[ch] = alpha * inputRms[ch] + (1 - alpha) * rin;
            newOut[ch] = alpha * outputRms[ch] + (1 - alpha) * rout;
            const double g = (newIn[ch] / (newOut[ch] + eps)) * (1 + 0.5 * ((pin / (rin + eps)) / ((pout / (rout + eps)) + eps) - 1)) + eps;
            double gdb = 20 * std::log10 (g);
            /* A NaN gain falls to −12 dB; silent input gives g near eps, which also clamps to −12. */
            gdb = std::isnan (gdb) ? -12.0 : std::clamp (gdb, -12.0, 12.0);
            regulatorGain[ch] = beta * regulatorGain[ch] + (1 - beta) * db (gdb);
            for (auto& v : out)
                v *= regulatorGain[ch];
            /* Target gain brings the peak to 1 and never boosts; the min with `t` attacks at once,
               while release blends towards `t` by `rho` each block. */
            const double t = std::min (1.0 / (peak (out) + eps), 1.0);
            limiterGain[ch] = std::min (rho * limiterGain[ch] + (1 - rho) * t, t);
            for (auto& v : out)
                v *= limiterGain[ch];
        }
        /* New RMS states are stored only after both channels have used the old ones. */
        inputRms = newIn;
        outputRms = newOut;
    }

    /* Held by reference, so the engine must outlive this object; setting changes on it show up at
       the next block. */
    const derivedAudioPlugin& e;
    std::vector<double> prototype;
    std::size_t factor = 4;
    Channel upLeft, upRight, downLeft, downRight;
    std::array<std::array<double, 2>, 2> shelfState {}, lowpassState {};
    std::array<double, 2> inputRms {}, outputRms {}, regulatorGain { 1, 1 }, limiterGain { 1, 1 };
};
}
