// Writes a short stereo demo piece as a 16-bit WAV file: a guitar-like pluck
// hard left, a bell and a hi-hat hard right, bass and a sung-like tone in the
// middle. Recordings that keep instruments at the sides are where cross-feed
// is heard and seen best, so the manual's pictures are made from this.
// Only the standard library, so it builds in a moment and the same file
// comes out everywhere.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace
{
constexpr int sampleRate = 48000;
constexpr double seconds = 6.0;
constexpr double twoPi = 6.283185307179586;

struct Stereo
{
    std::vector<double> left, right;
};

/** Deterministic noise, so every run writes the same file. */
class Noise
{
public:
    double next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (double) (state >> 11) / (double) (1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t state = 20261213;
};

// A plucked string by the Karplus-Strong loop: noise in a delay line that
// loses a little treble on every pass.
void pluck (std::vector<double>& out, double start, double frequency, double gain, Noise& noise)
{
    const auto period = (size_t) std::lround (sampleRate / frequency);
    std::vector<double> line (period);

    for (auto& value : line)
        value = noise.next();

    const auto first = (size_t) (start * sampleRate);
    const auto length = std::min (out.size() - first, (size_t) (1.6 * sampleRate));

    for (size_t i = 0; i < length; ++i)
    {
        const auto index = i % period;
        const auto value = line[index];
        line[index] = 0.996 * 0.5 * (value + line[(index + 1) % period]);
        out[first + i] += gain * value;
    }
}

void bell (std::vector<double>& out, double start, double frequency, double gain)
{
    const auto first = (size_t) (start * sampleRate);
    const auto length = std::min (out.size() - first, (size_t) (1.2 * sampleRate));

    for (size_t i = 0; i < length; ++i)
    {
        const auto t = (double) i / sampleRate;
        const auto tone = std::sin (twoPi * frequency * t) + 0.3 * std::sin (twoPi * 4.0 * frequency * t) * std::exp (-6.0 * t);
        out[first + i] += gain * tone * std::exp (-3.5 * t) * std::min (1.0, t * 400.0);
    }
}

void hiHat (std::vector<double>& out, double start, double gain, Noise& noise)
{
    const auto first = (size_t) (start * sampleRate);
    const auto length = std::min (out.size() - first, (size_t) (0.08 * sampleRate));
    auto previous = 0.0;

    for (size_t i = 0; i < length; ++i)
    {
        const auto white = noise.next();
        const auto bright = white - previous; // first difference: mostly treble
        previous = white;
        out[first + i] += gain * bright * std::exp (-60.0 * (double) i / sampleRate);
    }
}

// Bass and a sung-like tone: each note swells in and fades, the voice with a
// gentle vibrato. Both go to the middle.
void sustained (std::vector<double>& out, double start, double length, double frequency, double gain, int harmonics, double vibrato)
{
    const auto first = (size_t) (start * sampleRate);
    const auto frames = std::min (out.size() - first, (size_t) (length * sampleRate));
    auto phase = 0.0;

    for (size_t i = 0; i < frames; ++i)
    {
        const auto t = (double) i / sampleRate;
        phase += twoPi * frequency * (1.0 + vibrato * std::sin (twoPi * 5.0 * t)) / sampleRate;
        auto tone = 0.0;

        for (int k = 1; k <= harmonics; ++k)
            tone += std::sin (k * phase) / k;

        const auto envelope = std::min (1.0, t * 20.0) * std::min (1.0, (length - t) * 8.0);
        out[first + i] += gain * tone * envelope;
    }
}

Stereo compose()
{
    const auto frames = (size_t) (seconds * sampleRate);
    Stereo piece { std::vector<double> (frames), std::vector<double> (frames) };
    std::vector<double> middle (frames);
    Noise noise;

    const double arpeggio[] { 220.0, 261.63, 329.63, 440.0, 174.61, 220.0, 261.63, 349.23 };
    for (int n = 0; n < 20; ++n)
        pluck (piece.left, 0.3 * n, arpeggio[n % 8], 0.7, noise);

    const double bells[] { 659.26, 587.33, 523.25, 493.88 };
    for (int n = 0; n < 10; ++n)
        bell (piece.right, 0.15 + 0.6 * n, bells[n % 4], 0.45);

    for (int n = 0; n < 40; ++n)
        hiHat (piece.right, 0.15 * n, n % 2 == 0 ? 0.35 : 0.2, noise);

    const double bass[] { 110.0, 87.31, 130.81, 98.0, 110.0 };
    for (int n = 0; n < 5; ++n)
        sustained (middle, 1.2 * n, 1.15, bass[n], 0.12, 2, 0.0);

    const double voice[] { 440.0, 392.0, 349.23, 329.63 };
    for (int n = 0; n < 4; ++n)
        sustained (middle, 0.6 + 1.3 * n, 1.2, voice[n], 0.05, 4, 0.006);

    for (size_t i = 0; i < frames; ++i)
    {
        piece.left[i] += middle[i];
        piece.right[i] += middle[i];
    }

    return piece;
}

void writeLittleEndian (std::ofstream& file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        file.put ((char) ((value >> (8 * i)) & 0xFF));
}

bool writeWav (const std::string& path, const Stereo& piece)
{
    auto peak = 0.0;
    for (const auto* channel : { &piece.left, &piece.right })
        for (const auto value : *channel)
            peak = std::max (peak, std::abs (value));

    const auto scale = peak > 0.0 ? 0.7 / peak : 0.0; // about -3 dBFS
    const auto frames = (std::uint32_t) piece.left.size();
    const auto dataBytes = frames * 4;

    std::ofstream file (path, std::ios::binary);
    file.write ("RIFF", 4);
    writeLittleEndian (file, 36 + dataBytes, 4);
    file.write ("WAVEfmt ", 8);
    writeLittleEndian (file, 16, 4);
    writeLittleEndian (file, 1, 2); // integer PCM
    writeLittleEndian (file, 2, 2);
    writeLittleEndian (file, sampleRate, 4);
    writeLittleEndian (file, sampleRate * 4, 4);
    writeLittleEndian (file, 4, 2);
    writeLittleEndian (file, 16, 2);
    file.write ("data", 4);
    writeLittleEndian (file, dataBytes, 4);

    for (std::uint32_t i = 0; i < frames; ++i)
        for (const auto* channel : { &piece.left, &piece.right })
            writeLittleEndian (file, (std::uint32_t) (std::uint16_t) (std::int16_t) std::lround ((*channel)[i] * scale * 32767.0), 2);

    return (bool) file;
}
}

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: demo-signal OUT.wav\n";
        return 2;
    }

    if (! writeWav (argv[1], compose()))
    {
        std::cerr << "demo-signal: cannot write " << argv[1] << "\n";
        return 1;
    }

    return 0;
}
