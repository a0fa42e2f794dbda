#include "Backdrop.h"

#include "Loudspeaker.h"
#include "Palette.h"

namespace
{
void fillGlow (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour colour)
{
    g.setGradientFill ({ colour, centre, colour.withAlpha (0.0f), centre.translated (radius, 0.0f), true });
    g.fillAll();
}

// Wavefronts leaving a speaker towards the middle; the two sets overlap there.
void drawWavefronts (juce::Graphics& g, juce::Point<float> source, float towards, float reach, juce::Colour colour)
{
    const auto pi = juce::MathConstants<float>::pi;

    for (auto radius = 140.0f; radius < reach; radius += 46.0f)
    {
        const auto fade = 1.0f - radius / reach;
        juce::Path front;
        front.addCentredArc (source.x, source.y, radius, radius, 0.0f, towards - 0.22f * pi, towards + 0.22f * pi, true);
        g.setColour (colour.withAlpha (0.16f * fade * fade));
        g.strokePath (front, juce::PathStrokeType (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}
}

juce::Image drawBackdrop (int width, int height)
{
    juce::Image picture { juce::Image::RGB, width, height, true };
    juce::Graphics g { picture };
    const auto w = (float) width, h = (float) height;
    const juce::Point<float> middle { w * 0.5f, h * 0.42f };

    g.setGradientFill ({ juce::Colour { 0xFF0D0422 }, 0.0f, 0.0f, Palette::nearBlack, 0.0f, h, false });
    g.fillAll();
    fillGlow (g, middle, w * 0.6f, Palette::violet.withAlpha (0.32f));
    fillGlow (g, middle.translated (0.0f, h * 0.3f), w * 0.35f, Palette::magenta.withAlpha (0.07f));

    const auto speakerWidth = w * 0.19f;
    const juce::Rectangle<float> leftFront { w * 0.055f, h * 0.25f, speakerWidth, speakerWidth * 3.0f };
    const auto rightFront = leftFront.withX (w - leftFront.getRight());
    const auto pi = juce::MathConstants<float>::pi;
    const auto reach = w * 0.62f;
    drawWavefronts (g, { leftFront.getCentreX(), leftFront.getY() + speakerWidth * 1.18f }, 0.5f * pi, reach, Palette::violet.brighter (0.8f));
    drawWavefronts (g, { rightFront.getCentreX(), rightFront.getY() + speakerWidth * 1.18f }, -0.5f * pi, reach, Palette::magenta);

    // A glossy floor: the speakers' reflections fade into it.
    const auto floorY = leftFront.getBottom();
    g.setGradientFill ({ Palette::violet.withAlpha (0.10f), 0.0f, floorY, Palette::violet.withAlpha (0.0f), 0.0f, h, false });
    g.fillRect (0.0f, floorY, w, h - floorY);

    Loudspeaker { leftFront, speakerWidth * 0.12f, true, Palette::violet.brighter (0.9f) }.draw (g);
    Loudspeaker { rightFront, speakerWidth * 0.12f, false, Palette::magenta }.draw (g);

    // Vignette: the corners fall away to black.
    g.setGradientFill ({ juce::Colours::transparentBlack, middle, juce::Colours::black.withAlpha (0.65f), { 0.0f, 0.0f }, true });
    g.fillAll();
    return picture;
}
