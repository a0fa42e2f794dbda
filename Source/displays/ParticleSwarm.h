#pragma once

#include "DotCanvas.h"

#include <vector>

/** The sparks of the polar sample view's "Party" mode: born at loud dots,
    each flies off in a random direction at one pixel per tick and fades
    out over 50 ticks. At most 100 live at once. Message thread only. */
class ParticleSwarm
{
public:
    struct Particle
    {
        juce::Point<float> position;
        juce::Point<float> velocity; // pixels per half tick
        int ticksLived;
        juce::Colour colour;

        /** 1 at birth, falling by 0.02 per tick to 0 at the end. */
        float life() const { return 1.0f - 0.02f * (float) ticksLived; }
    };

    static constexpr int maxParticles = 100;
    static constexpr int lifetimeTicks = 50;

    /** One tick: every particle moves and fades; those at the end go. */
    void advance();

    bool isFull() const { return (int) particles.size() >= maxParticles; }

    /** A new particle at position, heading in a direction drawn from the
        framework's system random generator. Ignored when full. */
    void bear (juce::Point<float> position, juce::Colour colour);

    /** Each particle as a fading dot that shrinks with its life. */
    void paint (DotCanvas&) const;

    const std::vector<Particle>& getParticles() const { return particles; }

private:
    std::vector<Particle> particles;
    DotCanvas::Sprites newborn { 1.5f };
};
