#include "ParticleSwarm.h"

#include <algorithm>
#include <cmath>

void ParticleSwarm::advance()
{
    for (auto& particle : particles)
    {
        ++particle.ticksLived;
        particle.position += particle.velocity * 2.0f;
    }

    particles.erase (std::remove_if (particles.begin(), particles.end(), [] (const Particle& p)
                                     { return p.ticksLived >= lifetimeTicks; }),
                     particles.end());
}

void ParticleSwarm::bear (juce::Point<float> position, juce::Colour colour)
{
    if (isFull())
        return;

    if (particles.capacity() == 0)
        particles.reserve (maxParticles);

    const auto direction = juce::jmin (juce::Random::getSystemRandom().nextFloat(), 0.9999999f) * juce::MathConstants<float>::twoPi;
    particles.push_back ({ position, juce::Point<float> { std::cos (direction), std::sin (direction) } * 0.5f, 0, colour });
}

void ParticleSwarm::paint (DotCanvas& canvas) const
{
    // A dot of diameter 1.5 x life at alpha 0.8 x life. Below two pixels
    // only its ink shows, not its shape: the newborn's dot with the same
    // ink, its alpha scaled by the area, looks the same.
    for (const auto& particle : particles)
    {
        const auto life = particle.life();
        const auto alpha = 0.8f * life * life * life;
        canvas.add (particle.position.x, particle.position.y, particle.colour.withAlpha (alpha).getPixelARGB(), newborn);
    }
}
