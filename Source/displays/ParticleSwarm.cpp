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

void ParticleSwarm::paint (juce::Graphics& g) const
{
    for (const auto& particle : particles)
    {
        const auto life = particle.life();
        const auto diameter = 1.5f * life;
        g.setColour (particle.colour.withAlpha (0.8f * life));
        g.fillEllipse (particle.position.x - diameter / 2, particle.position.y - diameter / 2, diameter, diameter);
    }
}
